/*
 * Each frame the scene's UiRoot is laid out for the current output size, then its visual signature
 * is compared with that of the last drawn frame, so an unchanged picture costs a layout but no
 * drawing. DrawAgain repeats the last scene with the stored size and insets and skips the
 * comparison.
 */
#include "engine/sdl/SceneDrawer.h"

#include "engine/core/Scene.h"
#include "engine/ui/IRenderer.h"
#include "engine/ui/UiRoot.h"

namespace engine {

UiRoot* SceneDrawer::Prepare(Scene& scene) {
    lastScene = &scene;
    UiRoot* root = scene.FindComponent<UiRoot>();
    if (!root) return nullptr;
    root->SetWindowSize(output);
    root->SetSafeAreaPixels(insets);
    root->UpdateLayout();
    mapping = root->Mapping();
    return root;
}

void SceneDrawer::DrawRoot(UiRoot& root) {
    root.Draw(renderer);
    signature = root.VisualSignature();
    signatureValid = true;
    ++framesDrawn;
}

bool SceneDrawer::Present(Scene& scene, Vec2 outputPixels, const Insets& safeAreaPixels) {
    output = outputPixels;
    insets = safeAreaPixels;
    UiRoot* root = Prepare(scene);
    if (!root) {
        // Signature 0 stands for the black frame shown without a canvas, so it is cleared once and
        // not every frame.
        if (signatureValid && signature == 0) return false;
        renderer.Clear(Color::FromRgba8(0, 0, 0));
        signature = 0;
        signatureValid = true;
        ++framesDrawn;
        return true;
    }
    const bool forced = root->ConsumeForcedRedraw();
    if (!forced && signatureValid && root->VisualSignature() == signature) return false;
    DrawRoot(*root);
    return true;
}

bool SceneDrawer::DrawAgain() {
    if (!lastScene) return false;
    UiRoot* root = Prepare(*lastScene);
    if (!root) return false;
    DrawRoot(*root);
    return true;
}

}  // namespace engine
