#pragma once

#include <string>
#include <string_view>
#include <vector>

// Reading what the boards and the chat get from the server.
namespace menu {

using Fields = std::vector<std::string>;

// A field as one line that a label can hold: line breaks become blanks, and an ellipsis stands for what is too much.
std::string one_line(std::string_view text, int most_characters = 20);

}  // namespace menu
