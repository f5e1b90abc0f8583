/*
 * Adds to the scene an input helper that works between the number pad and the board and can hold a
 * locked digit. Build checks that the pad and the game screen exist, has BuildInput create the
 * helper with its two timers, then routes events to it: pad presses and releases through BindPad,
 * cell taps, game loads and the hiding of the settings popup. The helper keeps the state; the
 * callbacks here just forward to it.
 */
#include "app/FirstNumberAssembly.h"

#include <any>

#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "play/FirstNumberInputActive.h"
#include "play/GameModeFactory.h"
#include "play/INumberInput.h"
#include "play/PlaySceneBuilder.h"
#include "play/SudokuInput.h"
#include "progression/CountdownTimer.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupContainer.h"

namespace app {

namespace {

// Puts the timer on a named child object with its time limit switched on; the length of the limit
// is not set here.
CountdownTimer& HoldTimer(engine::SceneObject& parent, const char* name) {
    auto& timer = parent.AddChild(name).AddComponent<CountdownTimer>();
    timer.enabledTimeLimit = true;
    return timer;
}

FirstNumberInputActive& BuildInput(engine::SceneObject& parent, SudokuInput& pad,
                                   const GameScreenView& view) {
    engine::SceneObject& object = parent.AddChild("first_number_input");
    // Asleep while its collaborators are handed in.
    object.SetActive(false);
    auto& input = object.AddComponent<FirstNumberInputActive>();
    input.sudokuInput = &pad;
    input.firstNumberInputObj = view.numberPreview;
    input.firstNumberInputText = view.numberPreviewText;
    input.timePrepareActiveFNI = &HoldTimer(object, "prepare_timer");
    input.timeActiveFNI = &HoldTimer(object, "active_timer");
    // Woken only now, when the pad, the preview and both timers are set, so its start-up code can
    // rely on them.
    object.SetActive(true);
    return input;
}

// The pointer form of any_cast gives null instead of throwing, so an empty parameter or one of
// another type becomes a null key. The type must match exactly: a pointer to a derived class would
// not.
INumberInput* Key(const std::any& param) {
    const auto* key = std::any_cast<INumberInput*>(&param);
    return key ? *key : nullptr;
}

void BindPad(FirstNumberInputActive& input, SudokuInput& pad) {
    pad.firstNumberInput = &input;
    pad.onPointerDownExtended.Bind(
        [&input](const std::any& key) { input.OnNumberInputPointerDown(Key(key)); });
    pad.onPointerUpExtended.Bind([&input](const std::any& key) { input.OnNumberInputPointerUp(Key(key)); });
}

}  // namespace

void FirstNumberAssembly::Build(GameContext& context) {
    PlaySystems* play = context.play.get();
    auto* view = context.scene.FindComponent<GameScreenView>(true);
    // Checked before anything is added, so a failure leaves the scene and the pad unchanged.
    if (!play || !play->numberPad || !play->root || !view || !view->board) {
        engine::Logger::Error("[FirstNumberAssembly] No number pad or game screen: no first-number input");
        return;
    }
    FirstNumberInputActive& input = BuildInput(*play->root, *play->numberPad, *view);
    BindPad(input, *play->numberPad);
    // Only the player's own tap fills a cell: the selection an undo makes does not.
    view->board->Output().onCellTappedExtended.Bind([&input] { input.OnCellTapped(); });
    // After the board has loaded the pad of the new game (bound before this).
    if (GameModeFactory* modes = play->gameModeFactory)
        modes->onGameLoaded.Bind([&input](const std::any&) { input.OnStartPlayGame(); });
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    UIPopup* settings =
        front && front->nav.popups ? front->nav.popups->FindPopup(ConstValue::POPUP_SETTINGS) : nullptr;
    if (settings)
        settings->onHideImmediateExtended.Bind([&input] { input.EnabledFNIOnSettingsPopup(); });
    else
        engine::Logger::Error(
            "[FirstNumberAssembly] No settings popup: first-number input keeps its start setting");
    // Digit 0 stands for no lock and is reported as null: a locked 7 gives 7, no lock gives null.
    context.state.Provide(LOCKED_DIGIT, [&input]() -> nlohmann::ordered_json {
        if (input.LockedDigit() == 0) return nullptr;
        return input.LockedDigit();
    });
}

}  // namespace app
