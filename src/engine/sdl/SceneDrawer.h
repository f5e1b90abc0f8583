#pragma once
// Shared by both backends: lays out the scene's canvas each frame and draws
// it through the renderer only when its picture changed.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/CanvasMapping.h"

namespace engine {

class Scene;
class UiRoot;
class IRenderer;

class SceneDrawer {
public:
    explicit SceneDrawer(IRenderer& target) : renderer(target) {}

    // True when a new frame was drawn (the caller presents it).
    bool Present(Scene& scene, Vec2 outputPixels, const Insets& safeAreaPixels);
    // Draws the last presented scene whatever changed; false without one.
    bool DrawAgain();
    void Invalidate() { signatureValid = false; }

    std::uint64_t FramesDrawn() const { return framesDrawn; }
    const CanvasMapping& Mapping() const { return mapping; }

private:
    UiRoot* Prepare(Scene& scene);
    void DrawRoot(UiRoot& root);

    IRenderer& renderer;
    Scene* lastScene = nullptr;
    Vec2 output;
    Insets insets;
    CanvasMapping mapping;
    std::uint64_t signature = 0;
    bool signatureValid = false;
    std::uint64_t framesDrawn = 0;
};

}  // namespace engine
