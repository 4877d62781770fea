#pragma once

#include <string_view>

// The six replies that make up a restore.
namespace backup {

inline constexpr int restore_step_count = 6;

std::string_view restore_endpoint(int step);
// Checks the whole reply of step 1 to 6 and then writes it to the store. From a bad one nothing is written.
bool apply_restore_step(int step, std::string_view reply);

}  // namespace backup
