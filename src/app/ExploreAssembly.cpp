/*
 * Wires the daily explore puzzle to its screen and to a card in the main menu, and reports it in
 * the state line. Build finds the front end and the mode, then binds callbacks between them.
 * Showing the screen or the menu asks the mode to refresh its day, and the mode's day-changed
 * event runs ShowDay, which updates both places. ExploreState reads the same mode on demand and
 * adds the stored puzzle data.
 */
#include "app/ExploreAssembly.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "play/ExploreGameMode.h"
#include "play/ExploreSchedule.h"
#include "play/PlaySceneBuilder.h"
#include "shared/SaveAndLoadData.h"
#include "ui/ExploreScreen.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/MainMenuScreen.h"
#include "ui/StringLocalizedVariable.h"

namespace app {

namespace {

// Every variant other than Frozen gets the killer text, so a further variant would need its own
// case here.
const char* CardKey(SudokuModeName variant) {
    return variant == SudokuModeName::Frozen ? "card_explore_frozen" : "card_explore_killer";
}

// The screen is required, but the menu may be null, and so may its subtitle object or text
// component; then only the screen is updated.
void ShowDay(ExploreGameMode& mode, ExploreScreen& screen, MainMenuScreen* menu) {
    const SudokuModeName variant = mode.TodayVariant();
    screen.ShowDay(variant, mode.HasGameToday());
    engine::SceneObject* subtitle = menu ? menu->Object().Find("explore_card/subtitle") : nullptr;
    if (auto* text = subtitle ? subtitle->GetComponent<LocalizedText>() : nullptr) {
        // The text keeps a pointer, so the string that Get returns has to outlive it.
        text->localizedVariable = &LocalizedStrings::Get(CardKey(variant));
        text->Refresh();
    }
}

using Json = nlohmann::ordered_json;

// The array inside a stored wrapper text ({"private_ad": [...]}), or null.
Json StoredArray(const std::string& text) {
    // The false argument turns exceptions off: malformed text gives a discarded value, which the
    // next line turns into null.
    const Json wrapper = Json::parse(text, nullptr, false);
    if (wrapper.is_discarded() || !wrapper.is_object() || !wrapper.contains("private_ad")) return nullptr;
    return wrapper["private_ad"];
}

// Today's variant, whether its game waits, and that variant's stored cages or ice.
Json ExploreState(const ExploreGameMode& mode) {
    const SudokuModeName variant = mode.TodayVariant();
    Json state = Json::object();
    state["today"] = SudokuModeNameText(variant);
    state["hasGame"] = mode.HasGameToday();
    const Json stored = StoredArray(SaveAndLoadData::GetString(ExploreSchedule::VariantDataKey(variant), ""));
    if (variant == SudokuModeName::Killer) {
        state["cages"] = stored;
    } else if (stored.is_array() && stored.size() == 2 && stored[0].is_string() && stored[1].is_string()) {
        // Frozen data is nested: the outer array holds two strings, each a wrapper text that is
        // parsed again.
        state["ice"] = StoredArray(stored[0].get<std::string>());
        state["iceOrigin"] = StoredArray(stored[1].get<std::string>());
    } else {
        state["ice"] = nullptr;
        state["iceOrigin"] = nullptr;
    }
    return state;
}

}  // namespace

void ExploreAssembly::Build(GameContext& context) {
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    auto* mode = context.play ? dynamic_cast<ExploreGameMode*>(context.play->Mode(GameModeName::Explore)) : nullptr;
    if (!front || !front->explore || !mode) {
        engine::Logger::Error("[ExploreAssembly] The scene has no explore screen or no explore mode");
        return;
    }
    ExploreScreen* screen = front->explore;
    MainMenuScreen* menu = front->menu;
    // The callbacks keep raw pointers, so the mode, screen and menu must live as long as these
    // events can fire.
    screen->onPlay.Bind([mode] { mode->OnPlayExploreGame(); });
    mode->onExploreDayChanged.Bind([mode, screen, menu] { ShowDay(*mode, *screen, menu); });
    // The day may have turned while the app stayed open: look again whenever either shows.
    screen->OnShowImmediateExtended.Bind([mode] { mode->RefreshDay(); });
    if (menu) menu->OnShowImmediateExtended.Bind([mode] { mode->RefreshDay(); });
    context.state.Provide("explore", [mode] { return ExploreState(*mode); });
}

}  // namespace app
