#pragma once
// How one cell shows its named animations: it pops in at the start of a game
// (0.85 to full size with its opacity), glows in the complete colour when its
// area completes, flashes red when it refuses a note, shakes a wrong digit
// (for players who cannot tell the red apart) and, when the game ends, shrinks
// back to 0.85 as it fades out: the entry played backwards.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Tween.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
class CellOutput;

class CellOutputLook : public engine::Component {
public:
    static constexpr float BEGIN_SCALE = 0.85f;
    static constexpr float BEGIN_SECONDS = 0.25f;
    static constexpr float GLOW_SECONDS = 0.18f;
    static constexpr float SHAKE_SECONDS = 0.25f;
    static constexpr float SHAKE_STRENGTH = 12.0f;
    static constexpr float FADE_SECONDS = 0.15f;

    CellOutput* cell = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::SceneObject* content = nullptr;  // what shakes: the digit and the notes

    // Binds the look to the cell's hooks.
    void BindTo(CellOutput& output);

    void HideUntilBegin();
    void PlayBegin();
    void PlayCompleted();
    void PlayNoteIncorrect();
    void PlayWrongShake();
    // After `delay`, fades the cell out, then calls `faded`; a new game's
    // load stops it first.
    void PlayExit(float delay, std::function<void()> faded);

private:
    void Glow(int colorType);
    engine::Tween alphaTween;
    engine::Tween scaleTween;
    engine::Tween glowTween;
    engine::Tween shakeTween;
};
