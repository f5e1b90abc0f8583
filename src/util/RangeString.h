#pragma once
#include <string>

// One row of a string range table; `description` only labels the row in its data file.
struct RangeString {
    std::string description;
    int min = 0;
    int max = 0;
    std::string returnValue;
};
