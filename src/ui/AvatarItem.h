#pragma once
// One avatar of the profile's list: the picture, a ring when it is the one in
// use, and a lock with its level while the player level has not reached it.
// A tap on an unlocked avatar makes it the player's.
#include <any>
#include <cstdint>

#include "engine/core/Component.h"
#include "progression/UserData.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class UnlockedFeature;

class AvatarItem : public engine::Component {
public:
    IVariable<UserData>* myUserData = nullptr;
    IGameEvent<std::any>* evtUserChangeInfo = nullptr;
    engine::Image* icon = nullptr;
    engine::SceneObject* highLightObj = nullptr;
    engine::SceneObject* lockedObj = nullptr;
    int index = 0;
    // Opens the avatar at its level; null: never locked.
    UnlockedFeature* gate = nullptr;

    void Setup(int avatarIndex);
    void OnAvatarClicked();
    void AvatarUsed();
    bool IsLocked() const;
    bool IsInUse() const;
    void Refresh();

    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnUserChangeInfo(const std::any& payload);
    void Highlight(bool inUse);
    bool subscribed = false;
    // The channel belongs to the asset library; once it was released the
    // pointer is stale.
    std::uint64_t assetGeneration = 0;
};
