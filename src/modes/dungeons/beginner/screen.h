#pragma once

#include <string>

#include "engine/controller.h"

// What the screens of the beginner dungeons have in common.
namespace beginner {

inline constexpr std::string_view gems_text = "영혼의 보석 x{}개";
inline constexpr std::string_view shards_text = "영혼의 파편 x{}조각";

// Keeps the owner's label of that name showing the count, which takes the place of {} in `pattern`.
void show_count(engine::Controller& owner, std::string_view label, std::string_view pattern, engine::Key<int> count);

// Two of the owner's buttons show and hide its window, each with the button sound. `opener` may be empty.
void wire_window(engine::Controller& owner, std::string_view window, std::string_view opener, std::string_view closer);

// 425 is "07:05".
std::string clock_text(int seconds);

}  // namespace beginner
