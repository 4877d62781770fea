#pragma once

#include <string_view>

namespace core {

// How a blank travels: as "%20", or as the "+" of a form.
enum class Blanks { percent, plus };

// Posts a system line to the chat that all players read. It needs no chat window, and nobody waits for it.
void announce(std::string_view message, Blanks blanks = Blanks::percent);

}  // namespace core
