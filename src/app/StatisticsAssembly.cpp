/*
 * Builds the statistics objects and connects them to the play modes, the popups, the menu and the
 * game screen. The container gets its state field and its play reports first, as these need no
 * popups; the result popup, the menu button and the header clock follow only when the scene has
 * popups. The handlers keep pointers and references to scene objects, which must outlive the
 * signals they are bound to.
 */
#include "app/StatisticsAssembly.h"

#include <any>
#include <string>

#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutputCellsSelected.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuHeaderInfoDisplay.h"
#include "progression/CountdownTimer.h"
#include "shared/SharedAssetFactory.h"
#include "statistics/GameResultPopup.h"
#include "statistics/StatisticsContainer.h"
#include "statistics/StatisticsSceneBuilder.h"
#include "statistics/StatisticsSharedAssets.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/MainMenuScreen.h"
#include "ui/UIPopupContainer.h"
#include "ui/UIScreen.h"
#include "ui/UIScreenContainer.h"

namespace app {

namespace {

// The menu's statistics button opens the statistics popup.
void BindStatisticsButton(const FrontEnd& front) {
    if (!front.menu) {
        engine::Logger::Error("[StatisticsAssembly] There is no menu for the statistics button");
        return;
    }
    UIPopupContainer* popups = front.nav.popups;
    // Captures the popups pointer by value, so the handler does not depend on the front end
    // reference.
    front.menu->onStatistics.Bind([popups] { popups->OnShowPopup(ConstValue::POPUP_STATISTICS); });
}

void BindResultPopup(GameResultPopup& result, GameModeFactory& factory, const NavigationRefs& nav) {
    result.onReplayClicked.Bind([&factory] { factory.OnReplayGame(); });
    // The navigation refs are copied into the handler. The factory hears first, then the popups
    // close, and the home screen is asked for only after the factory has dealt with the return.
    result.onHomeClicked.Bind([&factory, nav] {
        factory.OnBackHomeToResultPopup();
        nav.popups->HideAllActivePopups();
        nav.screens->Show(factory.HomeScreenId());
    });
}

// The header runs the game clock: it loads with every game, starts at the
// first tap on a cell, stops under popups, and stops for good when the game
// ends or the player leaves the game screen (Continue loads it again from
// the stored time).
void BuildHeader(GameScreenView& view, GameModeFactory& modes) {
    engine::SceneObject& object = view.Object().AddChild("header_clock");
    auto& header = object.AddComponent<SudokuHeaderInfoDisplay>();
    // The timer sits on the same object as the header, which uses it to count the played time.
    header.countPlayedTime = &object.AddComponent<CountdownTimer>();
    // The clock only: the game screen shows the mode and difficulty names
    // itself, localized.
    header.playedTimeText = view.clock;
    modes.onGameLoaded.Bind([&header](const std::any&) { header.LoadContent(); });
    view.board->Selection().onCellSelectedExtended.Bind(
        [&header](const std::any&) { header.OnCellClicked(); });
    modes.onGameReset.Bind([&header] { header.Reset(); });
    // Leaving the screen resets the clock only if the view's object carries a UIScreen; otherwise
    // onGameReset alone does it.
    if (auto* screen = view.Object().GetComponent<UIScreen>())
        screen->OnHideImmediateExtended.Bind([&header] { header.Reset(); });
}

}  // namespace

void StatisticsAssembly::Build(GameContext& context) {
    StatisticsSharedAssets::Register(SharedAssetFactory::Instance());

    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    // Set only when both the popups and their root exist, so one null test on nav covers the front
    // end and both pointers. The builder is called with null as well.
    const NavigationRefs* nav = front && front->nav.popups && front->nav.popupsRoot ? &front->nav : nullptr;
    StatisticsObjects made = StatisticsSceneBuilder::Build(context.scene.Root(), nav);
    StatisticsContainer* container = made.container;
    // The container pointer is captured by itself because `made` is a local that ends with Build.
    context.state.Provide(GameStateReport::STATISTICS,
                          [container] { return StatisticsSceneBuilder::State(*container); });

    GameModeFactory* factory = context.play ? context.play->gameModeFactory : nullptr;
    // Bound before the early return below, so plays are reported even in a scene without popups.
    if (factory)
        factory->onPlayGameExtended.Bind(
            [container](const std::any& mode) { container->OnPlayGameExtended(mode); });
    // Returning here also leaves out the header clock, not just the popups named in the message.
    if (!nav || !front) {
        engine::Logger::Error("[StatisticsAssembly] No popups in the scene: no statistics or result popup");
        return;
    }
    // The result popup is tested by itself: without it or the play modes, the statistics button is
    // still bound.
    if (made.result && factory) BindResultPopup(*made.result, *factory, *nav);
    BindStatisticsButton(*front);

    auto* view = context.scene.FindComponent<GameScreenView>(true);
    if (view && factory)
        BuildHeader(*view, *factory);
    else
        engine::Logger::Error("[StatisticsAssembly] No game screen or play modes: the game has no clock");
}

}  // namespace app
