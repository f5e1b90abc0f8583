#pragma once
// The player's profile: avatar, name, level and medal; the name field with
// its save button; the avatar list. Names count characters, not bytes, and
// must be at least minNameLength and below maxNameLength long (3 to 11 with
// the defaults); a name out of bounds is not saved and the popup says why.
// Closing with such a name in the field puts the saved name back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "progression/UserData.h"
#include "shared/IVariable.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Label;
class TextInputField;
}  // namespace engine
class AvatarItem;
class MyUserDataSO;
class MyUserLevelResouce;
class UIPopup;
class UserMedalItem;
class BenefitUserLevelUpDataContainerSO;

class ProfilePopup : public engine::Component {
public:
    // Avatars 0-5 are there from the start; the others open with the level.
    static constexpr int AVATAR_LEVELS[] = {1, 1, 1, 1, 1, 1, 3, 3, 5, 5, 8, 8};

    int minNameLength = 3;
    engine::SceneHook<> onWarningMinNameLength;
    int maxNameLength = 12;
    engine::SceneHook<> onWarningMaxNameLength;
    IVariable<UserData>* userData = nullptr;
    engine::TextInputField* nameInput = nullptr;
    engine::Label* warningText = nullptr;
    std::string prevName;
    std::vector<AvatarItem*> avatars;
    UserMedalItem* medal = nullptr;
    MyUserLevelResouce* level = nullptr;
    BenefitUserLevelUpDataContainerSO* tiers = nullptr;
    // The medal line opens the list of ranks.
    std::function<void()> onOpenBenefits;

    static ProfilePopup& Build(const NavigationRefs& nav, MyUserDataSO& identity, MyUserLevelResouce* level,
                               BenefitUserLevelUpDataContainerSO* tiers);

    void Open();
    bool CheckNameLengthBound(const std::string& name) const;
    void OnSaveUserName();
    void HideExtended();

private:
    void Warn(const char* key, bool problem);
    NavigationRefs nav;
    // The player level as the avatars read it.
    std::unique_ptr<IVariable<int>> levelHolder;
};
