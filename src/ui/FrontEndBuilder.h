#pragma once
// Builds the whole front end into a scene root (the object with the UiRoot):
// the screen and popup containers with the back key, the main menu, the
// explore screen, the settings popup and the language list.
//
//   SharedAssetFactory& factory = SharedAssetFactory::Instance();
//   UiSharedAssets::Register(factory);
//   FrontEnd& front = FrontEndBuilder::Build(scene.Root());
//   front.menu->onNewGame.Bind(...);        // the classic mode's play request
//   front.nav.screens->allScreens.push_back(&gameScreen);  // before the first frame
//
// Objects: "menu", "explore" (screens; the daily calendar, the journey map
// and the duel screen come from their own builders), "popups/settings",
// "popups/language" (popups), "navigation" (containers and back key). The
// start screen is "menu"; the menu's statistics and profile hooks are bound
// by the assemblies of those popups.
#include <memory>

#include "engine/core/Component.h"
#include "ui/LanguageList.h"
#include "ui/NavigationRefs.h"

class ExploreScreen;
class MainMenuScreen;
class UIPopup;

// Owns what the built screens refer to; lives on the "navigation" object.
class FrontEnd : public engine::Component {
public:
    NavigationRefs nav;
    MainMenuScreen* menu = nullptr;
    UIPopup* settings = nullptr;
    UIPopup* language = nullptr;
    ExploreScreen* explore = nullptr;
    LanguageList languages;
};

class FrontEndBuilder {
public:
    static FrontEnd& Build(engine::SceneObject& root);
    // Only the containers and the back key under root/"navigation"; screens
    // are added by their builders, then BuildPopupLayer makes the "popups"
    // layer (above the screens) that the popup builders need.
    static FrontEnd& BuildNavigation(engine::SceneObject& root);
    static engine::SceneObject& BuildPopupLayer(engine::SceneObject& root, FrontEnd& front);
};
