#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/key.h"

// The backup's wire format: which save keys travel under which query key, and how they are written.
namespace backup {

struct Column {
    enum class Form {
        numbers,      // the keys' values, joined by the separator
        present,      // "true" if the key exists, whatever it holds
        exactly_one,  // "true" if it holds 1
        owned,        // "1" if the key exists
        angel_level,  // its value, but "1" without the angel
    };

    std::string name;
    std::vector<engine::Key<int>> keys;
    Form form = Form::numbers;
    std::string_view separator = ",";

    std::string value() const;
};

// All that the backup carries between "id" and "Key", in the order sent.
std::span<const Column> columns();
const Column& column(std::string_view name);

}  // namespace backup
