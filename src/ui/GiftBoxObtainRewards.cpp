#include "ui/GiftBoxObtainRewards.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

namespace {
constexpr float THRESHOLD_HEIGHT = 48.0f;
constexpr float ICON_SHARE = 0.56f;
}  // namespace

GiftBoxObtainRewards& GiftBoxObtainRewards::Build(engine::SceneObject& parent, std::string name, float x,
                                                  float y, float size, bool withThreshold) {
    engine::SceneObject& object =
        UiKit::Child(parent, std::move(name), x, y, size, withThreshold ? size + THRESHOLD_HEIGHT : size);
    auto& box = object.AddComponent<GiftBoxObtainRewards>();
    // Centred, so the opening pops about the middle of the disc.
    box.disc = &object.AddChild("disc");
    box.disc->Layout().PlaceCentered(size * 0.5f, size * 0.5f, size, size);
    box.discHome = box.disc->Layout().anchoredPosition;
    UiKit::Panel(*box.disc, ThemeColors::ACCENT_SOFT, size * 0.5f).raycastTarget = false;
    const float inset = size * (1.0f - ICON_SHARE) * 0.5f;
    const float icon = size * ICON_SHARE;
    box.giftIcon = &UiKit::Child(*box.disc, "gift", inset, inset, icon, icon);
    UiKit::Icon(*box.giftIcon, "Icons/gift.svg", ThemeColors::ACCENT);
    // Opened, the box shows its lid off: it has paid, and reads as done
    // beside the milestone or node it belongs to.
    box.openedMark = &UiKit::Child(*box.disc, "opened", inset, inset, icon, icon);
    UiKit::Icon(*box.openedMark, "Icons/gift_open.svg", ThemeColors::TEXT_SECONDARY);
    box.openedMark->SetActive(false);
    if (withThreshold)
        box.valueCanObtainRewardsText =
            &UiKit::PlainText(UiKit::Child(object, "threshold", 0.0f, size, size, THRESHOLD_HEIGHT), "",
                              UiKit::CAPTION, true, ThemeColors::TEXT_SECONDARY);
    return box;
}

void GiftBoxObtainRewards::LoadContent(int threshold) {
    ValueCanObtainRewards = threshold;
    if (valueCanObtainRewardsText) valueCanObtainRewardsText->SetText(StringUtility::CreateString(threshold));
}

void GiftBoxObtainRewards::VisibleCompletedObjsImmediately(bool reached) {
    StopOpening();
    ShowOpened(reached);
    if (reached)
        onCompleteImmediately.Invoke();
    else
        onUnCompleteImmediately.Invoke();
}

// The box wiggles on its disc as if something pushed from inside, then the
// lid is off and the disc pops back to its size.
void GiftBoxObtainRewards::PlayCompleteAnimation(std::function<void()> callback) {
    StopOpening();
    engine::SceneObject& face = disc ? *disc : Object();
    opening = engine::Tweens::Shake(face, 8.0f, SHAKE_SECONDS, 3)
                  .OnComplete([this, &face, callback = std::move(callback)] {
                      ShowOpened(true);
                      face.Layout().scale = {1.25f, 1.25f};
                      opening = engine::Tweens::Scale(face, 1.0f, POP_SECONDS)
                                    .SetEase(engine::Ease::OutBack)
                                    .OnComplete([callback] {
                                        if (callback) callback();
                                    });
                  });
}

engine::Rect GiftBoxObtainRewards::GetRect() const {
    engine::UiRoot* root = engine::UiRoot::Current();
    if (root) {
        root->UpdateLayout();
        if (auto rect = root->WorldRect(disc ? *disc : Object())) return *rect;
    }
    return {};
}

// A box set again (a pooled node shown for another level) starts from rest.
void GiftBoxObtainRewards::StopOpening() {
    opening.Kill();
    engine::SceneObject& face = disc ? *disc : Object();
    if (disc) disc->Layout().anchoredPosition = discHome;
    face.Layout().scale = {1.0f, 1.0f};
}

void GiftBoxObtainRewards::ShowOpened(bool value) {
    opened = value;
    if (giftIcon) giftIcon->SetActive(!value);
    if (openedMark) openedMark->SetActive(value);
}
