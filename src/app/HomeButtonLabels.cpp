/*
 * Looks up the home-button labels of three popups once, then rewrites them together whenever the
 * factory reports a loaded game. The handler asks the factory for the home screen id of that
 * moment, and KeyFor turns it into a word-table key. Both closures hold raw pointers, so the
 * labels and the factory must outlive the event binding and the state provider.
 */
#include "app/HomeButtonLabels.h"

#include <vector>

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedLabels.h"

namespace app {

namespace {

// Below the popups' root: the result's own button and the second button of
// the game-over and pause popups.
std::vector<engine::Label*> HomeLabels(engine::SceneObject& popupsRoot) {
    const std::string paths[] = {
        std::string(ConstValue::POPUP_WIN) + "/card/home_button/label",
        std::string(ConstValue::POPUP_GAME_OVER) + "/card/secondary_button/label",
        std::string(ConstValue::POPUP_PAUSE) + "/card/secondary_button/label",
    };
    std::vector<engine::Label*> labels;
    // A missing button is logged and skipped, so the list can be shorter than the paths, or empty.
    for (const std::string& path : paths) {
        engine::SceneObject* object = popupsRoot.Find(path);
        auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
        if (label)
            labels.push_back(label);
        else
            engine::Logger::Error("[HomeButtonLabels] No home button at ", path,
                                  "; its label stays as built");
    }
    return labels;
}

}  // namespace

// An id that is neither the journey nor the calendar, even an empty one, gets the menu key.
const char* HomeButtonLabels::KeyFor(std::string_view screenId) {
    if (screenId == ConstValue::ScreenObjName::JOURNEY) return MAP_KEY;
    if (screenId == ConstValue::ScreenObjName::CALENDAR) return CALENDAR_KEY;
    return MENU_KEY;
}

void HomeButtonLabels::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    GameModeFactory* factory = context.play ? context.play->gameModeFactory : nullptr;
    if (!front || !front->nav.popupsRoot || !factory) {
        engine::Logger::Error(
            "[HomeButtonLabels] No popups or no play modes: the home buttons keep their label");
        // This also skips Provide below. The report does not reserve homeButton, so the field is
        // then absent from the line, not null.
        return;
    }
    const std::vector<engine::Label*> labels = HomeLabels(*front->nav.popupsRoot);
    // The vector is local, so the handler takes its own copy of the pointers.
    factory->onGameLoaded.Bind([labels, factory](const std::any&) {
        const char* key = KeyFor(factory->HomeScreenId());
        for (engine::Label* label : labels) LocalizedLabels::Show(*label, key);
    });
    // The labels change together; the state line shows the first one's text.
    engine::Label* shown = labels.empty() ? nullptr : labels.front();
    // Reads the text when the line is made, so it follows each switch. If the result popup has no
    // label, the first one found is the game-over popup's.
    context.state.Provide(STATE_FIELD, [shown]() -> nlohmann::ordered_json {
        if (!shown) return nullptr;
        return shown->text;
    });
}

}  // namespace app
