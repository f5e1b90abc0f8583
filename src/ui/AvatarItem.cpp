/*
 * Shows one avatar choice and makes it the user's when tapped, unless it is locked or already in
 * use. The highlight follows the stored user data on Refresh, and the event's payload when another
 * choice is announced.
 */
#include "ui/AvatarItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "progression/UnlockedFeature.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UserDisplayInformation.h"

void AvatarItem::Setup(int avatarIndex) {
    index = avatarIndex;
    if (icon) icon->sprite = UserDisplayInformation::AvatarSprite(index);
    if (evtUserChangeInfo) {
        evtUserChangeInfo->Unsubscribe({this, &AvatarItem::OnUserChangeInfo});
        evtUserChangeInfo->Subscribe({this, &AvatarItem::OnUserChangeInfo});
        subscribed = true;
        assetGeneration = SharedAssetLibrary::Instance().Generation();
    }
    Refresh();
}

bool AvatarItem::IsLocked() const {
    // Without a gate the avatar counts as unlocked.
    return gate && gate->IsLocked();
}

bool AvatarItem::IsInUse() const {
    return myUserData && myUserData->GetValue().avatarIndex == index;
}

void AvatarItem::OnAvatarClicked() {
    if (IsInUse() || IsLocked()) return;
    AvatarUsed();
}

void AvatarItem::AvatarUsed() {
    Highlight(true);
    if (!myUserData) return;
    // The whole record is copied and written back, so the user's other fields keep their values.
    UserData identity = myUserData->GetValue();
    identity.avatarIndex = index;
    myUserData->SetValue(identity);
}

void AvatarItem::OnUserChangeInfo(const std::any& payload) {
    if (const auto* identity = std::any_cast<UserData>(&payload)) Highlight(identity->avatarIndex == index);
}

void AvatarItem::Refresh() {
    Highlight(IsInUse());
    if (gate) gate->OnCheckUnlocked();
}

void AvatarItem::Highlight(bool inUse) {
    if (highLightObj) highLightObj->SetActive(inUse);
}

void AvatarItem::OnEnable() {
    Refresh();
}

void AvatarItem::OnDestroy() {
    // The channel is touched only if the asset library is still at the generation noted in Setup;
    // after a change the stored pointer may be stale.
    if (subscribed && evtUserChangeInfo && assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtUserChangeInfo->Unsubscribe({this, &AvatarItem::OnUserChangeInfo});
    subscribed = false;
}
