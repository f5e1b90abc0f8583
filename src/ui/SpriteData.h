#pragma once
// An entry of a picture list: the language list's flag, name and index.
#include <string>

struct SpriteData {
    std::string image;        // sprite resource path
    std::string description;  // shown name
    int Id = 0;
};
