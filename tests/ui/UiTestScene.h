#pragma once
// A scene with a canvas on its root, laid out for a 540 x 960 window (half
// the reference size), the phone-sized window the game opens by default.
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/UiRoot.h"

namespace uitest {

struct UiTestScene {
    engine::Scene scene;
    engine::UiRoot& root;

    UiTestScene() : root(scene.Root().AddComponent<engine::UiRoot>()) {
        root.SetWindowSize({540.0f, 960.0f});
    }
    ~UiTestScene() { engine::TweenManager::Clear(); }

    // A child at a canvas rectangle (top-left x, y, width, height).
    engine::SceneObject& Box(engine::SceneObject& parent, const char* name, float x, float y, float w,
                             float h) {
        auto& object = parent.AddChild(name);
        object.Layout().PlaceTopLeft(x, y, w, h);
        return object;
    }
    engine::SceneObject& Box(const char* name, float x, float y, float w, float h) {
        return Box(scene.Root(), name, x, y, w, h);
    }
    engine::Image& Panel(engine::SceneObject& object,
                         engine::Color color = engine::Color::FromHex("#3D5AFE")) {
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        return image;
    }
    engine::Rect RectOf(const engine::SceneObject& object) {
        root.UpdateLayout();
        return root.WorldRect(object).value_or(engine::Rect{-1, -1, -1, -1});
    }
};

}  // namespace uitest
