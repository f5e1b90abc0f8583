#pragma once
// Anything the canvas draws. The canvas walks the tree in child order (later
// children on top) and asks each active graphic to draw into its rectangle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawContext.h"

namespace engine {

class IRenderer;

class Graphic : public Component {
public:
    Color color;
    // Takes part in hit testing; a tap on it goes to the nearest pointer
    // handler at or above its object.
    bool raycastTarget = true;

    virtual void Draw(IRenderer& renderer, const DrawContext& context) = 0;
    // Folds everything that changes how this graphic looks into the hash, so
    // the canvas can tell whether a new frame is needed.
    virtual void HashState(std::uint64_t& hash) const;

protected:
    static void HashMix(std::uint64_t& hash, std::uint64_t value);
    static void HashMix(std::uint64_t& hash, float value);
    static void HashMix(std::uint64_t& hash, const Color& value);
};

}  // namespace engine
