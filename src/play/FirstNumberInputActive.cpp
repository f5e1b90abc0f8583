/*
 * Turns a long press on a pad key into a lock on its digit. Pressing starts two countdowns whose
 * ends move the progress from None to Start (preview shown) and on to Finish (lock ready); the
 * release then reads that progress and locks, moves or drops the lock. Later cell taps send the
 * locked digit to the pad. The progress describes the current press, while
 * currentNumberInputActiveFNI holds the lock and outlives it, so each is reset on its own.
 */
#include "play/FirstNumberInputActive.h"

#include <string>

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "play/INumberInput.h"
#include "play/SudokuInput.h"
#include "progression/CountdownTimer.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/LogColors.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/StringUtility.h"

namespace {

const char* ProgressName(ProgressActiveFNIName progress) {
    switch (progress) {
        case ProgressActiveFNIName::Start:
            return "Start";
        case ProgressActiveFNIName::Finish:
            return "Finish";
        case ProgressActiveFNIName::None:
            break;
    }
    return "None";
}

}  // namespace

void FirstNumberInputActive::Awake() {
    if (!enabledFirstNumberInput)
        enabledFirstNumberInput = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_FIRST_NUMBER_SAVE_AND_LOAD_DATA);
    if (!sudokuInput || !timeActiveFNI || !timePrepareActiveFNI)
        engine::Logger::Error(
            "[FirstNumberInputActive] The pad or a timer is missing: no digit can be locked.");
    if (timePrepareActiveFNI) timePrepareActiveFNI->onCountdownEnd.Bind([this] { OnStartActiveFNI(); });
    if (timeActiveFNI) timeActiveFNI->onCountdownEnd.Bind([this] { OnFinishActiveFNI(); });
    if (firstNumberInputObj) firstNumberInputObj->SetActive(false);
}

// The stored setting was loaded with the shared data, before any scene object.
void FirstNumberInputActive::Start() {
    // Applies the setting once at the start through the same path as a later change in the
    // settings.
    EnabledFNIOnSettingsPopup();
}

void FirstNumberInputActive::OnDestroy() {
    // The pad must not keep a handler that points to a destroyed component.
    if (sudokuInput)
        sudokuInput->onVisibleNumberButton.Unsubscribe({this, &FirstNumberInputActive::VisibleNumberButton});
}

void FirstNumberInputActive::EnabledFNIOnSettingsPopup() {
    enabledFNI = enabledFirstNumberInput && enabledFirstNumberInput->GetValue();
    // Switched off mid-game: a lock the player can no longer see through must go.
    if (!enabledFNI) {
        // Stopped first, since OnStartActiveFNI does not check the setting and a running countdown
        // could bring the preview back after the reset.
        StopTimers();
        ReturnDefault();
        Unlock();
    }
}

void FirstNumberInputActive::OnStartPlayGame() {
    ReturnDefault();
    Unlock();
    if (!sudokuInput) return;
    // This runs for each new game, so the old subscription is removed to keep a single one.
    sudokuInput->onVisibleNumberButton.Unsubscribe({this, &FirstNumberInputActive::VisibleNumberButton});
    sudokuInput->onVisibleNumberButton.Subscribe({this, &FirstNumberInputActive::VisibleNumberButton});
}

void FirstNumberInputActive::OnNumberInputPointerDown(INumberInput* button) {
    if (!enabledFNI || !button || !timeActiveFNI || !timePrepareActiveFNI) return;
    if (displayLogger)
        engine::Logger::Info(
            StringUtility::ColorText("[FNI Pointer Down] " + std::to_string(button->Number()), 0, 230, 0));
    pressedDigit = button->Number();
    // Both countdowns start with the press, not one after the other: the preview comes at 0.25 s
    // and the lock is ready at 0.6 s, 0.35 s later.
    timePrepareActiveFNI->StartCountdownWithTimerLimitCustom(PREPARE_SECONDS);
    timeActiveFNI->StartCountdownWithTimerLimitCustom(ACTIVE_SECONDS);
    PlacePreview(*button);
}

void FirstNumberInputActive::PlacePreview(INumberInput& button) {
    if (firstNumberInputText) firstNumberInputText->SetText(std::to_string(button.Number()));
    if (!firstNumberInputObj) return;
    engine::SceneObject& key = button.ButtonObject();
    // This is a copy, so the changes below shape the preview and leave the key as it is.
    engine::RectTransform layout = key.Layout();
    // The same key, taller by heightSizeDelta upwards: its bottom stays on the key's.
    layout.anchoredPosition.y -= heightSizeDelta * (1.0f - layout.pivot.y);
    // With a pivot of 0.5 and 150 extra height, y goes down by 75 while the lower half of the
    // growth adds 75, so the bottom edge does not move.
    layout.sizeDelta.y += heightSizeDelta;
    firstNumberInputObj->Layout() = layout;
}

void FirstNumberInputActive::OnStartActiveFNI() {
    if (firstNumberInputObj) {
        firstNumberInputObj->SetAsLastSibling();
        firstNumberInputObj->SetActive(true);
    }
    progressActiveFNIName = ProgressActiveFNIName::Start;
    onStartActiveFNIExtended.Invoke();
}

void FirstNumberInputActive::OnFinishActiveFNI() {
    if (!enabledFNI) return;
    progressActiveFNIName = ProgressActiveFNIName::Finish;
    onFinishActiveFNIExtended.Invoke();
}

// Has to be asked before OnNumberInputPointerUp handles the release, because that resets the
// progress and the answer turns false.
bool FirstNumberInputActive::IsLockingRelease() const {
    return enabledFNI && progressActiveFNIName == ProgressActiveFNIName::Finish;
}

void FirstNumberInputActive::OnNumberInputPointerUp(INumberInput* button) {
    if (!enabledFNI || !button) return;
    // Kept in a local because ReturnDefault clears the member, while the branches below need the
    // phase at the moment of release.
    const ProgressActiveFNIName progress = progressActiveFNIName;
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            std::string("[FNI Pointer Up]  : ") + ProgressName(progress), LogColors::ORANGE));
    // An early release, say after 0.1 s, must not let the countdowns run on and show a preview for
    // a key no longer held.
    StopTimers();
    // Once a digit is locked the length of the press no longer counts: a short tap is enough to
    // move or drop the lock.
    if (currentNumberInputActiveFNI) {
        // A second press on the locked key unlocks it; any other key takes the lock.
        INumberInput* released = currentNumberInputActiveFNI == button ? nullptr : button;
        Unlock();
        if (released) Lock(released);
    } else if (progress == ProgressActiveFNIName::Finish) {
        // With no lock yet, only a full hold gets here; a release after 0.3 s has shown the
        // preview but locks nothing.
        Lock(button);
    }
    if (progress == ProgressActiveFNIName::Finish) {
        ReturnDefault();
        // Raised last, so listeners find the lock already updated and the progress back at None.
        onPointerUpFinishActiveFNIExtended.Invoke();
    } else if (progress == ProgressActiveFNIName::Start) {
        ReturnDefault();
    }
    pressedDigit = 0;
}

void FirstNumberInputActive::OnCellTapped() {
    if (!enabledFNI || !currentNumberInputActiveFNI || !sudokuInput) return;
    sudokuInput->FillNumber(currentNumberInputActiveFNI->Number());
}

void FirstNumberInputActive::VisibleNumberButton(int number, bool numberVisible) {
    // Only hiding the locked digit's own button drops the lock; a button that appears, or another
    // digit's, leaves it alone.
    if (numberVisible || !currentNumberInputActiveFNI || currentNumberInputActiveFNI->Number() != number)
        return;
    Unlock();
}

// Ends the preview and the progress but keeps the lock; callers that want it gone also call
// Unlock. Listeners of the event still see the old progress, which is cleared after it.
void FirstNumberInputActive::ReturnDefault() {
    if (firstNumberInputObj) firstNumberInputObj->SetActive(false);
    onReturnDefaultExtended.Invoke();
    progressActiveFNIName = ProgressActiveFNIName::None;
}

int FirstNumberInputActive::LockedDigit() const {
    return currentNumberInputActiveFNI ? currentNumberInputActiveFNI->Number() : 0;
}

// Expects a non-null key and no lock in place: a previous key would keep its locked look, so
// callers unlock first.
void FirstNumberInputActive::Lock(INumberInput* button) {
    currentNumberInputActiveFNI = button;
    button->FirstNumberInputEnabled(true);
}

void FirstNumberInputActive::Unlock() {
    if (currentNumberInputActiveFNI) currentNumberInputActiveFNI->FirstNumberInputEnabled(false);
    currentNumberInputActiveFNI = nullptr;
}

void FirstNumberInputActive::StopTimers() {
    if (timeActiveFNI) timeActiveFNI->DisableCountTimer();
    if (timePrepareActiveFNI) timePrepareActiveFNI->DisableCountTimer();
}
