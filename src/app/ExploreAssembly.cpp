#include "app/ExploreAssembly.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "play/ExploreGameMode.h"
#include "play/PlaySceneBuilder.h"
#include "ui/ExploreScreen.h"
#include "ui/FrontEndBuilder.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/MainMenuScreen.h"
#include "ui/StringLocalizedVariable.h"

namespace app {

namespace {

const char* CardKey(SudokuModeName variant) {
    return variant == SudokuModeName::Frozen ? "card_explore_frozen" : "card_explore_killer";
}

void ShowDay(ExploreGameMode& mode, ExploreScreen& screen, MainMenuScreen* menu) {
    const SudokuModeName variant = mode.TodayVariant();
    screen.ShowDay(variant, mode.HasGameToday());
    engine::SceneObject* subtitle = menu ? menu->Object().Find("explore_card/subtitle") : nullptr;
    if (auto* text = subtitle ? subtitle->GetComponent<LocalizedText>() : nullptr) {
        text->localizedVariable = &LocalizedStrings::Get(CardKey(variant));
        text->Refresh();
    }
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
    screen->onPlay.Bind([mode] { mode->OnPlayExploreGame(); });
    mode->onExploreDayChanged.Bind([mode, screen, menu] { ShowDay(*mode, *screen, menu); });
    // The day may have turned while the app stayed open: look again whenever either shows.
    screen->OnShowImmediateExtended.Bind([mode] { mode->RefreshDay(); });
    if (menu) menu->OnShowImmediateExtended.Bind([mode] { mode->RefreshDay(); });
}

}  // namespace app
