#pragma once
// Shows an identity: the avatar picture and the name. Given the identity
// channel it follows every change of the player's identity; the duel screen
// shows its opponent with DisplayInfo(opponent) and no channel.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "progression/UserData.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

class UserDisplayInformation : public engine::Component {
public:
    static constexpr float DELAY_START = 0.1f;
    static constexpr int AVATAR_COUNT = 12;

    engine::Image* avatarIcon = nullptr;
    engine::Label* nameText = nullptr;
    IGameEvent<std::any>* evtUserChangeInfo = nullptr;  // optional
    IVariable<UserData>* userData = nullptr;            // optional: shown at start

    // The picture of avatar `index` ("Avatars/avatar_<index>.svg"); index 0
    // for an index that is not one of ours.
    static std::string AvatarSprite(int index);

    void Start() override;
    void OnDestroy() override;
    void DisplayInfo(const UserData& identity);

private:
    void OnUserChangeInfo(const std::any& payload);
    bool subscribed = false;
    // The channel belongs to the asset library; once it was released the
    // pointer is stale.
    std::uint64_t assetGeneration = 0;
};
