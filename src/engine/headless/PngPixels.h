#pragma once
// Reads a PNG back as RGBA pixels, so tests can look at screenshots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PngPixels {
public:
    static std::optional<PngPixels> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }
    // 0xRRGGBBAA; 0 outside the picture.
    std::uint32_t At(int x, int y) const;
    Color ColorAt(int x, int y) const;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace engine
