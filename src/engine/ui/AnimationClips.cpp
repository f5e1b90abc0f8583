/*
 * Keeps clip builders by name and runs one tween at a time: Play stops the old tween before it
 * builds the next.
 */
#include "engine/ui/AnimationClips.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AnimationClips::AddClip(const std::string& name, ClipBuilder builder) {
    clips[name] = std::move(builder);
}

bool AnimationClips::HasClip(const std::string& name) const {
    return clips.count(name) > 0;
}

bool AnimationClips::Play(const std::string& name, std::function<void()> onDone) {
    auto found = clips.find(name);
    if (found == clips.end() || !found->second) {
        Logger::Warning("[AnimationClips] ", Object().Path(), " has no clip named ", name);
        return false;
    }
    Stop();
    current = name;
    running = found->second(Object());
    running.OnComplete([this, name, onDone = std::move(onDone)] {
        onClipFinished.Invoke(name);
        if (onDone) onDone();
    });
    return true;
}

void AnimationClips::Stop(bool complete) {
    Tween previous = running;
    // Emptied before the kill, so if Kill runs a callback that plays another clip, the new tween
    // is not wiped afterwards.
    running = Tween();
    previous.Kill(complete);
}

void AnimationClips::OnDisable() {
    Stop();
}

}  // namespace engine
