#pragma once
// Named animations of one object, each built on demand as a tween (often a
// Sequence) when it is played. Playing a clip stops the one that runs.
//
//   clips.AddClip("Begin", [](SceneObject& cell) {
//       Sequence seq(&cell);
//       return seq.Join(Tweens::Scale(cell, 1.0f, 0.2f)).Handle();
//   });
//   clips.Play("Begin");
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/Tween.h"

namespace engine {

class SceneObject;

class AnimationClips : public Component {
public:
    using ClipBuilder = std::function<Tween(SceneObject& object)>;

    // Raised with the clip's name when it plays to its end.
    SceneHook<std::string> onClipFinished;

    void AddClip(const std::string& name, ClipBuilder builder);
    bool HasClip(const std::string& name) const;
    // Unknown names are logged and ignored (false).
    bool Play(const std::string& name, std::function<void()> onDone = {});
    void Stop(bool complete = false);
    bool IsPlaying() const { return running.IsActive(); }
    const std::string& CurrentClip() const { return current; }

    void OnDisable() override;

private:
    std::map<std::string, ClipBuilder> clips;
    Tween running;
    std::string current;
};

}  // namespace engine
