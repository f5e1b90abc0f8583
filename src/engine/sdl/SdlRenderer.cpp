/*
 * Draws boxes, sprites and text given in canvas units: the mapping turns rectangles into window
 * pixels, Apply multiplies the colour's alpha by the current opacity, and the result is filled
 * directly or copied from a cached texture. Sprites go from file bytes to textures, while text
 * goes through TextLayout, which is handed this renderer, and then becomes one texture per piece.
 * Clips and opacities are stacks, so every push needs its pop. The cached textures belong to the
 * SDL renderer passed in, which therefore has to outlive this object.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

constexpr float PI = 3.14159265358979f;

// Clamping comes first, so values outside 0 to 1 cannot wrap around; 0.5 becomes 127.5 and rounds
// to 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Only the text is lowered, so the suffix must be given in lower case: ICON.SVG does end with
// .svg.
bool EndsWith(const std::string& text, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    if (text.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - n + i])) != suffix[i]) return false;
    return true;
}

// Takes over the surface and frees it even when no texture can be made. A null surface gives null,
// so a loader's result can be passed straight in.
SDL_Texture* TextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

}  // namespace

// Texture cache: least recently used entries go first.

const SdlRenderer::CachedTexture* SdlRenderer::TextureCache::Find(const std::string& key) {
    auto found = index.find(key);
    if (found == index.end()) return nullptr;
    // Moves the entry to the front without copying it; list iterators survive a splice, so the
    // index stays right.
    entries.splice(entries.begin(), entries, found->second);
    return &found->second->second;
}

const SdlRenderer::CachedTexture& SdlRenderer::TextureCache::Insert(const std::string& key,
                                                                    CachedTexture value) {
    // The old entry has to go first. Otherwise the list would hold the key twice, and evicting the
    // older one would erase the index entry of the newer.
    if (auto found = index.find(key); found != index.end()) {
        if (found->second->second.texture) SDL_DestroyTexture(found->second->second.texture);
        entries.erase(found->second);
        index.erase(found);
    }
    entries.emplace_front(key, value);
    index[key] = entries.begin();
    // Evicts from the back, where the longest unused entry sits. The key is read for the index
    // before pop_back destroys it. The returned reference points into the list and ends when its
    // entry is evicted, replaced or cleared.
    while (entries.size() > limit) {
        if (entries.back().second.texture) SDL_DestroyTexture(entries.back().second.texture);
        index.erase(entries.back().first);
        entries.pop_back();
    }
    return entries.front().second;
}

void SdlRenderer::TextureCache::Clear() {
    for (auto& entry : entries)
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
    entries.clear();
    index.clear();
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdlRenderer, Resources& resources)
    : renderer(sdlRenderer), assets(resources) {
    // Lets filled shapes honour their alpha; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The SDL renderer is not destroyed here, but it must still exist while these textures are.
SdlRenderer::~SdlRenderer() {
    sprites.Clear();
    texts.Clear();
    for (auto& [key, texture] : corners) SDL_DestroyTexture(texture);
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

SDL_Rect SdlRenderer::ToPixels(const Rect& rect) const {
    // Edges are rounded, not sizes, so neighbours share their border exactly.
    const Rect px = mapping.ToWindow(rect);
    // A box from 10.4 to 20.6 covers pixels 10 to 21 and is 11 wide; a neighbour that begins at
    // 20.6 also rounds to 21, leaving neither gap nor overlap.
    const int left = static_cast<int>(std::lround(px.x));
    const int top = static_cast<int>(std::lround(px.y));
    const int right = static_cast<int>(std::lround(px.x + px.width));
    const int bottom = static_cast<int>(std::lround(px.y + px.height));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

SDL_Color SdlRenderer::Apply(Color color) const {
    // Reads the top of the opacity stack unchecked, which relies on the stack never being empty.
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * opacity.back())};
}

void SdlRenderer::Clear(Color color) {
    // The clip is lifted for the clear and then put back from the stack, so clearing inside a
    // pushed clip leaves that clip in force.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
    SDL_RenderClear(renderer);
    ApplyClip();
}

void SdlRenderer::FillPixels(const SDL_Rect& rect, SDL_Color color) {
    // Callers may pass strips with no size left, such as the sides of an outline 1 pixel high,
    // whose height comes out as -1; they are dropped here.
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0) return;
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer, &rect);
}

// A white disc (thickness 0) or ring of the radius, anti-aliased by the
// coverage of each pixel; its quarters are the corners of rounded boxes.
SDL_Texture* SdlRenderer::CornerTexture(int radius, int thickness) {
    const auto key = std::make_pair(radius, thickness);
    if (auto found = corners.find(key); found != corners.end()) return found->second;
    const int size = radius * 2;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const float outer = static_cast<float>(radius);
    // The value -1 marks a solid disc and skips the inner test below. Radius 10 with thickness 3
    // puts the inner edge at 7.
    const float inner = thickness > 0 ? outer - static_cast<float>(thickness) : -1.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, hence the half. With radius 10 a pixel is
            // fully covered up to distance 9.5, half covered at 10 and empty from 10.5 on, which
            // gives a soft edge one pixel wide.
            const float dx = static_cast<float>(x) + 0.5f - outer;
            const float dy = static_cast<float>(y) + 0.5f - outer;
            const float d = std::sqrt(dx * dx + dy * dy);
            float coverage = std::clamp(outer - d + 0.5f, 0.0f, 1.0f);
            if (inner >= 0.0f) coverage *= std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
            // Rows are stepped by the surface's pitch in bytes, which may be more than four times
            // the width.
            std::uint8_t* p = pixels + y * surface->pitch + x * 4;
            // The shape lives in the alpha alone; white lets the colour mod turn it into any
            // colour later.
            p[0] = p[1] = p[2] = 255;
            p[3] = ToByte(coverage);
        }
    }
    SDL_Texture* texture = TextureFromSurface(renderer, surface);
    corners[key] = texture;
    return texture;
}

// Copies each quarter of the disc or ring to its corner at its own size, so the soft edge is not
// rescaled. The radius must be at most half of each side, as both callers ensure, or the corners
// would overlap.
void SdlRenderer::DrawCorners(const SDL_Rect& px, int radius, int thickness, SDL_Color color) {
    SDL_Texture* texture = CornerTexture(radius, thickness);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const int r = radius;
    const SDL_Rect quarters[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
    const SDL_Rect places[4] = {{px.x, px.y, r, r},
                                {px.x + px.w - r, px.y, r, r},
                                {px.x, px.y + px.h - r, r, r},
                                {px.x + px.w - r, px.y + px.h - r, r, r}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, texture, &quarters[i], &places[i]);
}

void SdlRenderer::FillRect(const Rect& rect, Color color, float cornerRadius, float rotation) {
    const SDL_Color c = Apply(color);
    if (c.a == 0) return;
    if (rotation != 0.0f && cornerRadius <= 0.0f) {
        // Turned boxes (a spinning tile) go through geometry.
        const Rect px = mapping.ToWindow(rect);
        const Vec2 centre = px.Center();
        // The corners turn around the box's centre in unrounded pixels, so a spin does not jitter.
        // As y points down, positive angles turn clockwise: at 90 degrees the top left corner of a
        // square moves to the top right.
        const float a = rotation * PI / 180.0f;
        const float cs = std::cos(a), sn = std::sin(a);
        SDL_Vertex v[4];
        const Vec2 corner[4] = {{-px.width / 2, -px.height / 2},
                                {px.width / 2, -px.height / 2},
                                {px.width / 2, px.height / 2},
                                {-px.width / 2, px.height / 2}};
        for (int i = 0; i < 4; ++i) {
            v[i].position = {centre.x + corner[i].x * cs - corner[i].y * sn,
                             centre.y + corner[i].x * sn + corner[i].y * cs};
            v[i].color = c;
            v[i].tex_coord = {0, 0};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
        return;
    }
    const SDL_Rect px = ToPixels(rect);
    // Capped at half the shorter side: a radius of 20 on a 30 by 24 box becomes 12, and the short
    // sides turn into half circles.
    const int radius =
        std::min({static_cast<int>(std::lround(cornerRadius * mapping.scale)), px.w / 2, px.h / 2});
    if (radius <= 0) {
        FillPixels(px, c);
        return;
    }
    // The corners and the three strips meet without overlapping, because a translucent colour
    // would show twice where they did. A 100 by 40 box with radius 10 gets strips of 80 by 10, 100
    // by 20 and 80 by 10.
    DrawCorners(px, radius, 0, c);
    FillPixels({px.x + radius, px.y, px.w - 2 * radius, radius}, c);
    FillPixels({px.x, px.y + radius, px.w, px.h - 2 * radius}, c);
    FillPixels({px.x + radius, px.y + px.h - radius, px.w - 2 * radius, radius}, c);
}

void SdlRenderer::OutlineRect(const Rect& rect, Color color, float width, float cornerRadius) {
    const SDL_Color c = Apply(color);
    if (c.a == 0) return;
    const SDL_Rect px = ToPixels(rect);
    // At least one pixel, so a thin line does not vanish at a small scale.
    const int t = std::max(1, static_cast<int>(std::lround(width * mapping.scale)));
    const int radius =
        std::min({static_cast<int>(std::lround(cornerRadius * mapping.scale)), px.w / 2, px.h / 2});
    // With a radius no larger than the line there is no inner curve to draw, so four straight
    // strips make a square frame. The side strips start below the top one and stop above the
    // bottom one, so no corner is blended twice.
    if (radius <= t) {
        FillPixels({px.x, px.y, px.w, t}, c);
        FillPixels({px.x, px.y + px.h - t, px.w, t}, c);
        FillPixels({px.x, px.y + t, t, px.h - 2 * t}, c);
        FillPixels({px.x + px.w - t, px.y + t, t, px.h - 2 * t}, c);
        return;
    }
    DrawCorners(px, radius, t, c);
    FillPixels({px.x + radius, px.y, px.w - 2 * radius, t}, c);
    FillPixels({px.x + radius, px.y + px.h - t, px.w - 2 * radius, t}, c);
    FillPixels({px.x, px.y + radius, t, px.h - 2 * radius}, c);
    FillPixels({px.x + px.w - t, px.y + radius, t, px.h - 2 * radius}, c);
}

// Keeps the file's bytes after the first read, because an SVG is rasterised again for each new
// size.
std::vector<unsigned char>* SdlRenderer::SpriteBytes(const std::string& path) {
    if (auto found = spriteFiles.find(path); found != spriteFiles.end()) return &found->second;
    if (missing.count(path)) return nullptr;
    const auto file = assets.Resolve(path);
    std::vector<unsigned char> bytes;
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An empty file counts as missing. The path is remembered, so later calls return early and the
    // warning comes once.
    if (bytes.empty()) {
        missing.insert(path);
        Logger::Warning("[Renderer] sprite ", path, " not found");
        return nullptr;
    }
    return &spriteFiles.emplace(path, std::move(bytes)).first->second;
}

// SVG is rasterised at the size it takes on screen; PNG once at its own size.
const SdlRenderer::CachedTexture* SdlRenderer::Sprite(const std::string& path, int width, int height) {
    const bool svg = EndsWith(path, ".svg");
    // An icon.svg drawn at 24 by 24 is cached as icon.svg@24x24, so each size has its own texture.
    // A PNG is cached under its bare path, and SDL scales the copy.
    const std::string key = svg ? path + "@" + std::to_string(width) + "x" + std::to_string(height) : path;
    if (const auto* cached = sprites.Find(key)) return cached->texture ? cached : nullptr;
    auto* bytes = SpriteBytes(path);
    if (!bytes) return nullptr;
    // SDL reads the bytes in place, so they must stay put until decoding ends. The 0 given to
    // IMG_Load_RW leaves the stream open, and the one SDL_RWclose then serves both formats.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    CachedTexture entry;
    // The size is taken now because TextureFromSurface frees the surface.
    if (surface) {
        entry.width = surface->w;
        entry.height = surface->h;
    }
    entry.texture = TextureFromSurface(renderer, surface);
    if (!entry.texture && missing.insert(path).second)
        Logger::Warning("[Renderer] sprite ", path, " could not be read: ", IMG_GetError());
    // Stored even with a null texture, so a broken file is not decoded again each frame while its
    // entry lasts.
    const auto& stored = sprites.Insert(key, entry);
    return stored.texture ? &stored : nullptr;
}

Vec2 SdlRenderer::SpriteSize(const std::string& path) {
    // Measures the file and not a cached texture, since an SVG's texture has the size it was drawn
    // at. A sprite that cannot be read keeps a default Vec2, which is remembered as well.
    if (auto found = spriteSizes.find(path); found != spriteSizes.end()) return found->second;
    Vec2 size;
    if (auto* bytes = SpriteBytes(path)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // Zero for both sides asks SDL_image for the SVG's own size.
        SDL_Surface* surface = EndsWith(path, ".svg") ? IMG_LoadSizedSVG_RW(rw, 0, 0) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
        if (surface) {
            size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            SDL_FreeSurface(surface);
        }
    }
    spriteSizes[path] = size;
    return size;
}

bool SdlRenderer::DrawSprite(const std::string& path, const Rect& rect, Color tint, float rotation) {
    const SDL_Rect px = ToPixels(rect);
    // An empty box counts as drawn; false is kept for a sprite that could not be loaded.
    if (px.w <= 0 || px.h <= 0) return true;
    const CachedTexture* sprite = Sprite(path, px.w, px.h);
    if (!sprite) return false;
    const SDL_Color c = Apply(tint);
    // The mods stay on the shared texture after the draw, so each draw sets both anew.
    SDL_SetTextureColorMod(sprite->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sprite->texture, c.a);
    if (rotation != 0.0f)
        SDL_RenderCopyEx(renderer, sprite->texture, nullptr, &px, rotation, nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopy(renderer, sprite->texture, nullptr, &px);
    return true;
}

// Builds a fan of triangles around the box's centre. Its rim points lie where rays at stepped
// angles meet the box's sides, so the fill is a slice of the rectangle and not of a circle.
void SdlRenderer::DrawRadial(SDL_Texture* texture, const SDL_Rect& px, SDL_Color color,
                             const FillSpec& fill) {
    const float cx = px.x + px.w * 0.5f;
    const float cy = px.y + px.h * 0.5f;
    const float hw = px.w * 0.5f;
    const float hh = px.h * 0.5f;
    // Screen angles grow clockwise (y points down); origin 0 is the top.
    const float start = (-90.0f + 90.0f * static_cast<float>(fill.origin % 4)) * PI / 180.0f;
    // A negative sweep runs anticlockwise. A quarter fill from origin 0 starts at -90 degrees and,
    // clockwise, ends at 0, covering the top right quarter.
    const float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * 2.0f * PI * (fill.clockwise ? 1.0f : -1.0f);
    std::vector<float> angles;
    // Steps of about 5 degrees, so a quarter takes about 18, and never fewer than two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (PI / 36.0f))));
    for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / steps);
    // The box's corners must be points of the fan, or the fill cuts them off.
    const float cornerAngles[4] = {std::atan2(-hh, hw), std::atan2(hh, hw), std::atan2(hh, -hw),
                                   std::atan2(-hh, -hw)};
    // The angles from atan2 lie within half a turn of zero, but the sweep may run past that, so
    // each corner is tried with whole turns added. A clockwise half fill of a square from -90 to
    // 90 degrees keeps the corners at -45 and 45 and leaves out the other two.
    for (float corner : cornerAngles)
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = corner + turn * 2.0f * PI;
            if ((a - start) * (sweep > 0 ? 1.0f : -1.0f) > 0.0f && std::fabs(a - start) < std::fabs(sweep))
                angles.push_back(a);
        }
    // The rim must follow the sweep, downwards when anticlockwise, or the corners just appended
    // would make triangles cross.
    if (sweep > 0)
        std::sort(angles.begin(), angles.end());
    else
        std::sort(angles.begin(), angles.end(), std::greater<float>());

    std::vector<SDL_Vertex> vertices;
    auto vertex = [&](float x, float y) {
        SDL_Vertex v;
        v.position = {x, y};
        v.color = color;
        // Texture coordinates follow the position in the box, so a growing fill uncovers the
        // sprite in place instead of stretching it.
        v.tex_coord = {(x - px.x) / std::max(1, px.w), (y - px.y) / std::max(1, px.h)};
        vertices.push_back(v);
    };
    vertex(cx, cy);
    for (float a : angles) {
        const float dx = std::cos(a), dy = std::sin(a);
        // The ray stops at the nearer of the two sides it heads for. In a 40 by 20 box the ray at
        // angle 0 gets 20 from the width and a huge number from the height, so it ends on the
        // right side.
        const float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                                 std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        vertex(cx + dx * t, cy + dy * t);
    }
    std::vector<int> indices;
    // Vertex 0 is the centre and each triangle joins it to two neighbouring rim points.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    // The tint is already in the vertices; mods left by an earlier draw would colour the sprite a
    // second time.
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

bool SdlRenderer::DrawFilled(const std::string& path, const Rect& rect, Color tint, const FillSpec& fill) {
    const SDL_Rect px = ToPixels(rect);
    if (px.w <= 0 || px.h <= 0 || fill.amount <= 0.0f) return true;
    // An empty path means a plain colour fill, whereas a named sprite that fails to load makes the
    // call return false.
    const CachedTexture* sprite = path.empty() ? nullptr : Sprite(path, px.w, px.h);
    if (!path.empty() && !sprite) return false;
    const SDL_Color c = Apply(tint);
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (fill.method == FillMethod::Radial360) {
        DrawRadial(sprite ? sprite->texture : nullptr, px, c, fill);
        return true;
    }
    SDL_Rect part = px;
    SDL_Rect source{0, 0, sprite ? sprite->width : 0, sprite ? sprite->height : 0};
    if (fill.method == FillMethod::Horizontal) {
        // Box and source are cut by the same share, so the sprite is cropped, not squeezed. At
        // 0.25, a box 200 wide shows 50 pixels from the first 16 of a PNG 64 wide; origin 1 moves
        // them to offsets 150 and 48.
        part.w = static_cast<int>(std::lround(px.w * amount));
        source.w = static_cast<int>(std::lround(source.w * amount));
        if (fill.origin == 1) {
            part.x = px.x + px.w - part.w;
            source.x = (sprite ? sprite->width : 0) - source.w;
        }
    } else {
        // Methods other than radial and horizontal fill vertically. As y points down, a fill that
        // rises from the bottom needs its top moved: 80 high at 0.25 gives 20 rows starting 60
        // below the box's top.
        part.h = static_cast<int>(std::lround(px.h * amount));
        source.h = static_cast<int>(std::lround(source.h * amount));
        if (fill.origin == 0) {  // from the bottom
            part.y = px.y + px.h - part.h;
            source.y = (sprite ? sprite->height : 0) - source.h;
        }
    }
    if (!sprite) {
        FillPixels(part, c);
        return true;
    }
    SDL_SetTextureColorMod(sprite->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(sprite->texture, c.a);
    SDL_RenderCopy(renderer, sprite->texture, &source, &part);
    return true;
}

// Text.

TTF_Font* SdlRenderer::Font(float pixelSize, bool bold) {
    // Whole sizes within these bounds limit how many fonts can be open. TextTexture rounds the
    // same way, so its key always matches the font it renders with.
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 480);
    const auto key = std::make_pair(size, bold);
    if (auto found = fonts.find(key); found != fonts.end()) return found->second;
    const std::string file =
        std::string(SUDOKU_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    if (!font)
        Logger::Error("[Renderer] font ", file, " could not be opened: ", TTF_GetError());
    else
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A font that failed to open is kept as null, so the error is logged once per size and weight;
    // callers must check for it.
    fonts[key] = font;
    return font;
}

// For 16.4 the font is opened at 16, so a measured width of 100 is returned as 102.5. The
// divisor's floor of 4 matches the smallest size Font opens.
float SdlRenderer::TextWidth(std::string_view utf8, float pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return 0.0f;
    int w = 0, h = 0;
    // The view need not end in a zero, which SDL_ttf requires.
    const std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    // Measured at a whole pixel size; scaled to the size asked for.
    return static_cast<float>(w) * pixelSize / std::max(4.0f, std::round(pixelSize));
}

float SdlRenderer::LineHeight(float pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    // Without a font, lines still get a height in proportion to their size.
    if (!font) return pixelSize * 1.17f;
    return static_cast<float>(TTF_FontLineSkip(font)) * pixelSize / std::max(4.0f, std::round(pixelSize));
}

const SdlRenderer::CachedTexture* SdlRenderer::TextTexture(const std::string& text, float pixelSize,
                                                           bool bold) {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 480);
    // Size, weight and then text make the key: a bold Hi at 16 is 16b|Hi. The colour is absent
    // because the text is rendered white and tinted at each draw.
    const std::string key = std::to_string(size) + (bold ? "b|" : "r|") + text;
    if (const auto* cached = texts.Find(key)) return cached->texture ? cached : nullptr;
    TTF_Font* font = Font(pixelSize, bold);
    CachedTexture entry;
    if (font) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
        }
        entry.texture = TextureFromSurface(renderer, surface);
    }
    // A text that could not be rendered is stored too, so it is not tried again while its entry
    // lasts.
    const auto& stored = texts.Insert(key, entry);
    return stored.texture ? &stored : nullptr;
}

void SdlRenderer::DrawText(std::string_view text, const Rect& rect, const TextStyle& style) {
    const Rect px = mapping.ToWindow(rect);
    const float size = style.fontSize * mapping.scale;
    // Checked before Font, which would raise so small a size to 4.
    if (size < 1.0f || text.empty()) return;
    // The layout is done in window pixels at the scaled font size, so the wrap width is in pixels
    // as well; 0 turns wrapping off.
    const auto layout = TextLayout::Build(text, size, style.bold, style.color, style.richText,
                                          style.wrap ? px.width : 0.0f, style.lineSpacing, *this);
    float y = px.y;
    // Text 30 high in a box 50 high starts 10 lower for Middle and 20 lower for Bottom. Taller
    // text gets a negative offset and spills over the box.
    if (style.vertical == VerticalAlign::Middle) y += (px.height - layout.size.y) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) y += px.height - layout.size.y;
    TTF_Font* font = Font(size, style.bold);
    const float fontHeight = font ? static_cast<float>(TTF_FontHeight(font)) : size;
    for (const auto& line : layout.lines) {
        float x = px.x;
        if (style.horizontal == HorizontalAlign::Center) x += (px.width - line.width) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) x += px.width - line.width;
        for (const auto& piece : line.pieces) {
            const SDL_Color c = Apply(piece.color);
            if (!piece.sprite.empty()) {
                // Inline icons sit on the line's middle, one em square.
                const float side = size;
                const float top = y + (layout.lineHeight - side) * 0.5f;
                if (const auto* sprite = Sprite(piece.sprite, static_cast<int>(std::lround(side)),
                                                static_cast<int>(std::lround(side)))) {
                    SDL_SetTextureColorMod(sprite->texture, c.r, c.g, c.b);
                    SDL_SetTextureAlphaMod(sprite->texture, c.a);
                    const SDL_Rect at{static_cast<int>(std::lround(x + piece.x)),
                                      static_cast<int>(std::lround(top)), sprite->width, sprite->height};
                    SDL_RenderCopy(renderer, sprite->texture, nullptr, &at);
                }
                // An icon that cannot be loaded leaves its place empty, and the rest of the line
                // is still drawn.
                continue;
            }
            const auto* texture = TextTexture(piece.text, size, piece.bold);
            if (!texture) continue;
            SDL_SetTextureColorMod(texture->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture->texture, c.a);
            // Copied at the texture's own size, centred in the line by the font's height; only the
            // position is rounded, which keeps the glyphs sharp.
            const SDL_Rect at{static_cast<int>(std::lround(x + piece.x)),
                              static_cast<int>(std::lround(y + (layout.lineHeight - fontHeight) * 0.5f)),
                              texture->width, texture->height};
            SDL_RenderCopy(renderer, texture->texture, nullptr, &at);
        }
        y += layout.lineHeight;
    }
}

// Works at the unscaled font size, so maxWidth and the result are in canvas units and do not
// depend on the mapping.
Vec2 SdlRenderer::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    const auto layout = TextLayout::Build(text, style.fontSize, style.bold, style.color, style.richText,
                                          style.wrap ? maxWidth : 0.0f, style.lineSpacing, *this);
    return layout.size;
}

// Clipping and opacity.

void SdlRenderer::ApplyClip() {
    if (clips.empty())
        SDL_RenderSetClipRect(renderer, nullptr);
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

void SdlRenderer::PushClip(const Rect& rect) {
    SDL_Rect px = ToPixels(rect);
    if (!clips.empty()) {
        // A nested clip is cut to the one around it, so it can only shrink. Without an overlap it
        // gets zero size, which is dealt with below.
        SDL_Rect both;
        if (!SDL_IntersectRect(&clips.back(), &px, &both)) both = {px.x, px.y, 0, 0};
        px = both;
    }
    // Pushed even when empty, so that each PopClip still removes its own entry.
    clips.push_back(px);
    // SDL treats an empty clip as "no clip": keep it one pixel outside instead.
    if (px.w <= 0 || px.h <= 0) clips.back() = {-2, -2, 1, 1};
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

void SdlRenderer::PushOpacity(float alpha) {
    // Stores the product with the level below, so Apply needs only the top: 0.5 inside 0.5 gives
    // 0.25.
    opacity.push_back(opacity.back() * std::clamp(alpha, 0.0f, 1.0f));
}

void SdlRenderer::PopOpacity() {
    // The first entry always stays, because Apply and PushOpacity read the top without checking.
    if (opacity.size() > 1) opacity.pop_back();
}

}  // namespace engine
