/*
 * Writes a user's avatar and name into two optional widgets. Start shows the stored data at once
 * and subscribes to the change event after a short delay; from then on events reach DisplayInfo
 * through OnUserChangeInfo, until OnDestroy unsubscribes.
 */
#include "ui/UserDisplayInformation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/Timer.h"
#include "shared/SharedAssetLibrary.h"
#include "util/StringUtility.h"

std::string UserDisplayInformation::AvatarSprite(int index) {
    // Valid indexes are 0 to 11, so 12 falls back to 0.
    if (index < 0 || index >= AVATAR_COUNT) index = 0;
    return StringUtility::CreateStringWithParams("Avatars/avatar_", index, ".svg");
}

void UserDisplayInformation::Start() {
    if (userData) DisplayInfo(userData->GetValue());
    Timer::Schedule(this, DELAY_START, [this] {
        if (evtUserChangeInfo && !subscribed) {
            // Removing the handler first keeps it from being registered twice.
            evtUserChangeInfo->Unsubscribe({this, &UserDisplayInformation::OnUserChangeInfo});
            evtUserChangeInfo->Subscribe({this, &UserDisplayInformation::OnUserChangeInfo});
            subscribed = true;
            assetGeneration = SharedAssetLibrary::Instance().Generation();
        }
        // Shown again to catch a change made during the delay, before the subscription existed.
        if (userData) DisplayInfo(userData->GetValue());
    });
}

void UserDisplayInformation::OnDestroy() {
    if (subscribed && evtUserChangeInfo && assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtUserChangeInfo->Unsubscribe({this, &UserDisplayInformation::OnUserChangeInfo});
    subscribed = false;
}

void UserDisplayInformation::OnUserChangeInfo(const std::any& payload) {
    // A payload of another type gives a null pointer here and is ignored.
    if (const auto* identity = std::any_cast<UserData>(&payload)) DisplayInfo(*identity);
}

void UserDisplayInformation::DisplayInfo(const UserData& identity) {
    if (avatarIcon) avatarIcon->sprite = AvatarSprite(identity.avatarIndex);
    if (nameText) nameText->SetText(identity.nameDisplay);
}
