/*
 * Puts the front end together in an order that later steps rely on. BuildNavigation makes the
 * containers and loads the languages, the screen builders then receive front.nav, and the popup
 * layer comes after the screens. The FrontEnd component on the navigation object carries the
 * shared references from step to step.
 */
#include "ui/FrontEndBuilder.h"

#include "engine/core/SceneObject.h"
#include "ui/CanvasThemeBackground.h"
#include "ui/ConstValue.h"
#include "ui/ExploreScreenBuilder.h"
#include "ui/LanguagePopupBuilder.h"
#include "ui/MainMenuScreenBuilder.h"
#include "ui/SettingsPopupBuilder.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreenBack.h"
#include "ui/UIScreenContainer.h"

FrontEnd& FrontEndBuilder::BuildNavigation(engine::SceneObject& root) {
    engine::SceneObject& navigation = root.AddChild("navigation");
    navigation.Layout().Stretch();
    auto& front = navigation.AddComponent<FrontEnd>();
    // Set before any screen is built, since ExploreScreenBuilder adds its screen to this
    // container's list.
    front.nav.screens = &navigation.AddComponent<UIScreenContainer>();
    front.nav.screens->startScreenId = ConstValue::ScreenObjName::MENU;
    front.nav.popups = &navigation.AddComponent<UIPopupContainer>();
    front.nav.back = &navigation.AddComponent<UIScreenBack>();
    navigation.AddComponent<CanvasThemeBackground>();
    front.languages.Load();
    return front;
}

// Drawn above every screen built before it.
engine::SceneObject& FrontEndBuilder::BuildPopupLayer(engine::SceneObject& root, FrontEnd& front) {
    engine::SceneObject& popups = root.AddChild("popups");
    popups.Layout().Stretch();
    // Popup builders take their parent from here, so this layer must exist before the first popup
    // is built.
    front.nav.popupsRoot = &popups;
    return popups;
}

FrontEnd& FrontEndBuilder::Build(engine::SceneObject& root) {
    FrontEnd& front = BuildNavigation(root);
    front.menu = &MainMenuScreenBuilder::Build(root, front.nav);
    front.explore = &ExploreScreenBuilder::Build(root, front.nav);

    BuildPopupLayer(root, front);
    // Both popups are given the same language list, which BuildNavigation has already loaded.
    front.settings = &SettingsPopupBuilder::Build(front.nav, front.languages);
    front.language = &LanguagePopupBuilder::Build(front.nav, front.languages);
    return front;
}
