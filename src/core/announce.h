#pragma once

#include <string_view>

namespace core {

// Posts a system line to the chat that all players read. It needs no chat window, and nobody waits for it.
void announce(std::string_view message);

}  // namespace core
