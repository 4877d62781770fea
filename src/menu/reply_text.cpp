/*
 * Makes server text fit for a label by cutting it at a number of characters, not bytes, and then
 * replacing the line breaks.
 */
#include "menu/reply_text.h"

#include "base/text.h"

namespace menu {

std::string one_line(std::string_view text, int most_characters) {
    std::string line;
    for (const char byte : text) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. They are not
        // counted, so the cut cannot fall inside a character.
        const bool begins_character = (byte & 0xc0) != 0x80;
        // With a limit of 8, a text of 8 characters passes unchanged, and one of 9 keeps 8 and
        // gains the ellipsis.
        if (begins_character && most_characters-- == 0) {
            line += "…";
            break;
        }
        line += byte;
    }
    // Each break is replaced by itself, so "\r\n" becomes two blanks.
    for (const char* line_break : {"\n", "\r", "\v", "\f", "\u0085", "\u2028", "\u2029"}) {
        line = base::replace_all(line, line_break, " ");
    }
    return line;
}

}  // namespace menu
