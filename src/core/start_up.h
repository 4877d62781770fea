#pragma once

namespace core {

inline constexpr int nowStoreVer = 523;

// Runs once at every launch, before anything else reads the store: gives missing keys their defaults, converts the
// records of older versions once, and derives the keys that follow from others.
void run_start_up();

}  // namespace core
