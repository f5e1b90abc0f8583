#pragma once
// First-number input: with its setting on, holding a pad key locks its digit,
// and from then on every cell the player taps receives that digit with the
// full move rules, without going back to the pad. Two timers measure the
// hold: the first shows the enlarged preview above the key, the second
// completes the lock. The lock ends when its key is released again, another
// key is released, the digit's last cell is solved, the setting goes off or
// a new game starts.
//
// The release that completes a lock places nothing (the pad asks
// IsLockingRelease before it places), and only the player's own tap of a
// cell fills it: a cell an undo selects stays as the undo left it.
#include <string>

#include "engine/core/Component.h"
#include "play/ProgressActiveFNIName.h"
#include "util/SceneEventData.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class CountdownTimer;
class INumberInput;
class SudokuInput;
template <class T>
class ISaveAndLoadData;

class FirstNumberInputActive : public engine::Component {
public:
    // Held this long the preview shows; this long the digit locks.
    static constexpr float PREPARE_SECONDS = 0.25f;
    static constexpr float ACTIVE_SECONDS = 0.6f;

    bool displayLogger = false;
    float heightSizeDelta = 150.0f;
    // Required (the scene builder hands them in).
    SudokuInput* sudokuInput = nullptr;
    engine::SceneObject* firstNumberInputObj = nullptr;
    engine::Label* firstNumberInputText = nullptr;
    CountdownTimer* timeActiveFNI = nullptr;
    CountdownTimer* timePrepareActiveFNI = nullptr;
    // Looked up by path when created, when not set.
    ISaveAndLoadData<bool>* enabledFirstNumberInput = nullptr;
    SceneEventData onReturnDefaultExtended;
    SceneEventData onStartActiveFNIExtended;
    SceneEventData onFinishActiveFNIExtended;
    SceneEventData onPointerUpFinishActiveFNIExtended;

    bool enabledFNI = false;
    INumberInput* currentNumberInputActiveFNI = nullptr;
    ProgressActiveFNIName progressActiveFNIName = ProgressActiveFNIName::None;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnabledFNIOnSettingsPopup();
    void OnStartPlayGame();
    void OnNumberInputPointerDown(INumberInput* button);
    void OnStartActiveFNI();
    void OnFinishActiveFNI();
    void OnNumberInputPointerUp(INumberInput* button);
    // The player tapped a cell (never an undo's selection): it gets the locked digit.
    void OnCellTapped();
    void VisibleNumberButton(int number, bool numberVisible);
    void ReturnDefault();

    // True while the key under the finger has been held long enough: its
    // release locks the digit and must place nothing.
    bool IsLockingRelease() const;
    // The locked digit, or 0.
    int LockedDigit() const;

private:
    void Lock(INumberInput* button);
    void Unlock();
    void StopTimers();
    void PlacePreview(INumberInput& button);

    int pressedDigit = 0;
};
