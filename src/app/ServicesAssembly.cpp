/*
 * Builds the device services under the scene root and hooks them to the signals that the board,
 * the play modes and the popups raise. The handlers hold plain references and pointers to the
 * services and scene objects, so these must outlive the signals. Each group of bindings depends
 * only on its own targets: without a game screen or popups an error is logged and the rest is
 * still bound, while missing play modes are passed over silently.
 */
#include "app/ServicesAssembly.h"

#include <memory>

#include "board/GameScreenView.h"
#include "board/SudokuBoardView.h"
#include "board/SudokuOutput.h"
#include "board/SudokuOutputCellsSelected.h"
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/IBackend.h"
#include "engine/ui/Button.h"
#include "play/GameModeFactory.h"
#include "play/PlaySceneBuilder.h"
#include "services/RateUsPopupBuilder.h"
#include "services/ReviewApp.h"
#include "services/ServicesSceneBuilder.h"
#include "services/SoundManager.h"
#include "services/VibrationDevice.h"
#include "ui/ConstValue.h"
#include "ui/FrontEndBuilder.h"
#include "ui/UIPopupContainer.h"

namespace app {

namespace {

constexpr const char* SOUND_PLACE = "place";
constexpr const char* SOUND_WRONG = "wrong";
constexpr const char* SOUND_COMPLETE = "complete";
constexpr const char* SOUND_WIN = "win";

void BindBoardSounds(GameScreenView& view, SoundManager& sounds, VibrationDevice& vibration) {
    SudokuOutput& output = view.board->Output();
    output.onFillNumberCorrect.Bind([&sounds](const std::any&) { sounds.PlayOneShot(SOUND_PLACE); });
    output.onFillNumberWrong.Bind([&sounds, &vibration] {
        sounds.PlayOneShot(SOUND_WRONG);
        vibration.OnVibration();
    });
    view.board->Selection().onAreaCompletedExtended.Bind([&sounds] { sounds.PlayOneShot(SOUND_COMPLETE); });
}

// Every finished game of every mode counts, won or lost; the tenth opens the popup.
void BindGameCount(GameModeFactory& modes, ReviewApp& reviewApp, SoundManager& sounds) {
    modes.onGameWon.Bind([&reviewApp, &sounds] {
        sounds.PlayOneShot(SOUND_WIN);
        reviewApp.OnCountPlayedGame();
    });
    modes.onGameLost.Bind([&reviewApp] { reviewApp.OnCountPlayedGame(); });
}

bool IsResultPopup(const std::string& name) {
    return name == ConstValue::POPUP_WIN || name == ConstValue::POPUP_GAME_OVER;
}

// The question waits for the game's result and opens above it, so the
// player sees how the game ended first and answers with the result in view.
void BindRateUs(const NavigationRefs& nav, ReviewApp& reviewApp) {
    // Built once here, together with its two buttons; the handlers below only show and hide it by
    // name.
    const DecisionPopupBuilder::Decision popup = RateUsPopupBuilder::Build(nav);
    UIPopupContainer* popups = nav.popups;
    // Remembers that the question is owed. Both handlers below hold a copy of the pointer, so the
    // flag outlives this function.
    auto due = std::make_shared<bool>(false);
    reviewApp.onCountPlayedGameExtended.Bind([popups, due] {
        *due = true;
        // The count and the result popup may come in either order. If the result is already the
        // last popup, the question opens now; otherwise the flag waits for onOpenPopup.
        if (IsResultPopup(popups->LastPopupName())) popups->OnShowPopup(ConstValue::POPUP_RATE_US);
    });
    popups->onOpenPopup.Bind([popups, due] {
        if (!*due) return;
        // The debt is cleared only once the question is seen open, not when it is asked for, so a
        // request that opens nothing leaves it due for the next result popup.
        if (popups->LastPopupName() == ConstValue::POPUP_RATE_US) {
            *due = false;
            return;
        }
        // Another popup opening in between leaves the flag set and does not bring up the question.
        if (IsResultPopup(popups->LastPopupName())) popups->OnShowPopup(ConstValue::POPUP_RATE_US);
    });
    popup.primary->onClick.Bind([popups, &reviewApp] {
        popups->Hide(ConstValue::POPUP_RATE_US);
        reviewApp.OnRateUsClicked();
    });
    popup.secondary->onClick.Bind([popups] { popups->Hide(ConstValue::POPUP_RATE_US); });
}

}  // namespace

void ServicesAssembly::Build(GameContext& context) {
    engine::IBackend& backend = context.backend;
    const DevicePlatform platform{backend.Audio(), backend.Vibration(), backend.StoreReview(),
                                  backend.Browser()};
    // Shared because both state providers below keep a copy and read from it long after Build has
    // returned.
    auto made =
        std::make_shared<ServicesObjects>(ServicesSceneBuilder::Build(context.scene.Root(), platform));
    // The engine's buttons click through the sound player, so the sound
    // setting silences them too.
    engine::AudioService::Set(made->sounds);

    context.state.Provide(SOUNDS, [made] { return ServicesSceneBuilder::TakeSounds(*made); });
    context.state.Provide(VIBRATIONS, [made] { return ServicesSceneBuilder::TakeVibrations(*made); });

    if (auto* view = context.scene.FindComponent<GameScreenView>(true))
        BindBoardSounds(*view, *made->sounds, *made->vibration);
    else
        engine::Logger::Error("[ServicesAssembly] No game screen: moves play no sound");
    if (GameModeFactory* modes = context.play ? context.play->gameModeFactory : nullptr)
        BindGameCount(*modes, *made->reviewApp, *made->sounds);
    // A front end handed over in the context wins; the scene is searched only without one.
    FrontEnd* front = context.frontEnd ? context.frontEnd : context.scene.FindComponent<FrontEnd>(true);
    if (front && front->nav.popups && front->nav.popupsRoot)
        BindRateUs(front->nav, *made->reviewApp);
    else
        engine::Logger::Error("[ServicesAssembly] No popups in the scene: no rate-us popup");
}

}  // namespace app
