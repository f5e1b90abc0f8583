#pragma once
// One line of a comma-separated table: its 0-based line number and its
// fields, padded with empty fields to the width of the widest line.
#include <string>
#include <vector>

struct CSVStringData {
    int index = 0;
    std::vector<std::string> words;
};
