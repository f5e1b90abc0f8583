#pragma once
// A text file of the resources folder, by the name it was asked for.
#include <string>

struct TextAsset {
    std::string name;
    std::string text;
};
