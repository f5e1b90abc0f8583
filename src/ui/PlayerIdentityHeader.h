#pragma once
// The player's identity at the top of the main menu: avatar, name, medal
// with level and title, and the level bar with its experience. It follows
// every change (name, avatar, level); a tap opens the profile, a tap on the
// level (its experience and bar) the list of ranks.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}
class MyUserDataSO;
class MyUserLevelResouce;
class UIProgressBar;
class UserDisplayInformation;
class UserMedalItem;

class PlayerIdentityHeader : public engine::Component {
public:
    static constexpr const char* OBJECT_NAME = "identity";

    UserDisplayInformation* display = nullptr;
    UserMedalItem* medal = nullptr;
    UIProgressBar* bar = nullptr;

    static PlayerIdentityHeader& Build(engine::SceneObject& menu, MyUserDataSO& identity,
                                       MyUserLevelResouce* level, std::function<void()> onTap,
                                       std::function<void()> onLevelTap = {});
};
