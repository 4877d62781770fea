#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A JSON value to read from. Whatever is missing reads as empty, so a chain of look-ups never fails.
struct Json {
    static std::optional<Json> parse(std::string_view document);

    // The member of that name.
    const Json& operator[](std::string_view member) const;

    // Its name, as a member of an object.
    std::string name;
    // A string's content, or a number or boolean as text.
    std::string text;
    // An array's elements or an object's members.
    std::vector<Json> children;
};

}  // namespace engine
