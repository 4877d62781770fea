#pragma once

#include <string>

// The numbered titles of the collection book. Indices count from 0, the numbers in the titles from 1.
namespace growth {

std::string passive_title(int index);
std::string arrow_title(int index);

}  // namespace growth
