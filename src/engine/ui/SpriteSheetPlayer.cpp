/*
 * Derives the frame from the time since Play instead of counting steps, so a slow update skips
 * frames and keeps the pace.
 */
#include "engine/ui/SpriteSheetPlayer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteSheetPlayer::Play() {
    if (frames.empty()) return;
    playing = true;
    clock = 0.0f;
    ShowFrame(0);
}

void SpriteSheetPlayer::Stop() {
    playing = false;
}

void SpriteSheetPlayer::Start() {
    if (playOnStart) Play();
}

void SpriteSheetPlayer::ShowFrame(int index) {
    frame = index;
    if (auto* image = Object().GetComponent<Image>()) image->sprite = frames[static_cast<std::size_t>(index)];
}

void SpriteSheetPlayer::Update(float deltaTime) {
    if (!playing || frames.empty() || framesPerSecond <= 0.0f) return;
    clock += deltaTime;
    const int count = static_cast<int>(frames.size());
    // At 12 frames per second, 0.75 s gives 9; with 8 frames a loop shows 1, a single run ends on
    // 7.
    int next = static_cast<int>(clock * framesPerSecond);
    if (next >= count) {
        if (!loop) {
            ShowFrame(count - 1);
            playing = false;
            // Raised after playing is cleared, so a handler can call Play again.
            onFinished.Invoke();
            return;
        }
        next %= count;
    }
    if (next != frame) ShowFrame(next);
}

}  // namespace engine
