/*
 * Loads an image through SDL_image into a tightly packed pixel array that can be read by
 * coordinate.
 */
#include "engine/headless/PngPixels.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

std::optional<PngPixels> PngPixels::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // One fixed format, whatever the file uses, lets ColorAt rely on the channel positions.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    PngPixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped in
        // bytes, not pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < out.width; ++x) out.pixels[static_cast<std::size_t>(y) * out.width + x] = row[x];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

std::uint32_t PngPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<std::size_t>(y) * width + x];
}

Color PngPixels::ColorAt(int x, int y) const {
    const std::uint32_t v = At(x, y);
    // Red is the top byte: 0x11223344 gives red 0x11, green 0x22, blue 0x33 and alpha 0x44.
    return Color::FromRgba8(v >> 24, (v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
}

}  // namespace engine
