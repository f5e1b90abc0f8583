/*
 * Declares a player driven by one clock that advances only between Play and Stop; Stop leaves the
 * current frame showing.
 */
#pragma once
// Plays frames (sprite paths) on the Image of the same object.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

namespace engine {

class SpriteSheetPlayer : public Component {
public:
    std::vector<std::string> frames;
    // Zero or less holds the current frame.
    float framesPerSecond = 12.0f;
    bool loop = true;
    bool playOnStart = false;
    // Raised when a run without loop ends, not by Stop.
    SceneHook<> onFinished;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing; }
    int CurrentFrame() const { return frame; }

    void Start() override;
    void Update(float deltaTime) override;

private:
    void ShowFrame(int index);
    bool playing = false;
    int frame = 0;
    float clock = 0.0f;
};

}  // namespace engine
