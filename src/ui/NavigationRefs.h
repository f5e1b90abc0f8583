#pragma once
// What the screen and popup builders hand each other: the containers that
// every button of the front end talks to.
class UIScreenContainer;
class UIPopupContainer;
class UIScreenBack;
namespace engine {
class SceneObject;
}

struct NavigationRefs {
    UIScreenContainer* screens = nullptr;
    UIPopupContainer* popups = nullptr;
    UIScreenBack* back = nullptr;
    engine::SceneObject* popupsRoot = nullptr;  // "popups", drawn above the screens
};
