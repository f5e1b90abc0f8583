/*
 * Draws rectangles, sprites and text through one SDL_Renderer handed in by its creator. Drawing
 * relies on state set beforehand: the canvas mapping, the opacity stack and the clip stack, so a
 * push left without its pop goes on affecting later drawing. Sprite and text textures sit in two
 * caches with a capacity, while fonts, corner textures and sprite file bytes are kept in plain
 * maps.
 */
#pragma once
// The one drawing implementation behind both backends: an SDL_Renderer (the
// window's accelerated one, or the software one over an offscreen surface),
// SDL2_ttf for the DejaVu fonts and SDL2_image for SVG and PNG sprites.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/IRenderer.h"

namespace engine {

class Resources;

// The window backend also installs this object as the current IFontMetrics, so text can be
// measured through it outside of drawing. It has to be uninstalled before it is destroyed.
class SdlRenderer final : public IRenderer {
public:
    SdlRenderer(SDL_Renderer* renderer, Resources& assets);
    ~SdlRenderer() override;
    // A copy would share raw texture and font pointers with the original, leaving two owners for
    // the same handles.
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void SetMapping(const CanvasMapping& value) override { mapping = value; }
    const CanvasMapping& Mapping() const override { return mapping; }
    Vec2 OutputSize() const override;

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color, float cornerRadius, float rotation) override;
    void OutlineRect(const Rect& rect, Color color, float width, float cornerRadius) override;
    bool DrawSprite(const std::string& path, const Rect& rect, Color tint, float rotation) override;
    bool DrawFilled(const std::string& path, const Rect& rect, Color tint, const FillSpec& fill) override;
    Vec2 SpriteSize(const std::string& path) override;
    void DrawText(std::string_view text, const Rect& rect, const TextStyle& style) override;
    Vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void PushOpacity(float alpha) override;
    void PopOpacity() override;

    float TextWidth(std::string_view utf8, float pixelSize, bool bold) override;
    float LineHeight(float pixelSize, bool bold) override;

    // The sprite cache keeps this many rasterised sizes.
    static constexpr std::size_t SPRITE_CACHE_SIZE = 384;
    static constexpr std::size_t TEXT_CACHE_SIZE = 768;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // Pairs a list ordered by use with a hash index into it, so a key is found without walking the
    // list. List iterators stay valid while other entries are inserted, moved or removed, which is
    // what lets the index store them.
    class TextureCache {
    public:
        explicit TextureCache(std::size_t capacity) : limit(capacity) {}
        ~TextureCache() { Clear(); }
        const CachedTexture* Find(const std::string& key);
        const CachedTexture& Insert(const std::string& key, CachedTexture value);
        void Clear();

    private:
        std::size_t limit;
        std::list<std::pair<std::string, CachedTexture>> entries;  // most recent first
        std::unordered_map<std::string, decltype(entries)::iterator> index;
    };

    SDL_Rect ToPixels(const Rect& rect) const;
    SDL_Color Apply(Color color) const;
    void FillPixels(const SDL_Rect& rect, SDL_Color color);
    SDL_Texture* CornerTexture(int radius, int thickness);
    void DrawCorners(const SDL_Rect& px, int radius, int thickness, SDL_Color color);
    const CachedTexture* Sprite(const std::string& path, int width, int height);
    std::vector<unsigned char>* SpriteBytes(const std::string& path);
    TTF_Font* Font(float pixelSize, bool bold);
    const CachedTexture* TextTexture(const std::string& text, float pixelSize, bool bold);
    void DrawRadial(SDL_Texture* texture, const SDL_Rect& px, SDL_Color color, const FillSpec& fill);
    void ApplyClip();

    // Not owned: the window backend destroys it after this object, because SDL textures belong to
    // the renderer that made them.
    SDL_Renderer* renderer;
    Resources& assets;
    CanvasMapping mapping;
    // Starts with one fully opaque entry, so the stack has a top before the first PushOpacity.
    std::vector<float> opacity{1.0f};
    std::vector<SDL_Rect> clips;
    std::map<std::pair<int, int>, SDL_Texture*> corners;  // (radius, thickness; 0 = filled)
    // The key holds an int while Font takes a float size, so sizes that reduce to the same int
    // share one font per weight.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::unordered_map<std::string, std::vector<unsigned char>> spriteFiles;
    std::unordered_map<std::string, Vec2> spriteSizes;
    std::set<std::string> missing;  // logged once each
    TextureCache sprites{SPRITE_CACHE_SIZE};
    TextureCache texts{TEXT_CACHE_SIZE};
};

}  // namespace engine
