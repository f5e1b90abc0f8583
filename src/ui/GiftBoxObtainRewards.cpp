#include "ui/GiftBoxObtainRewards.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

GiftBoxObtainRewards& GiftBoxObtainRewards::Build(engine::SceneObject& parent, std::string name, float x,
                                                  float y) {
    engine::SceneObject& object = UiKit::Child(parent, std::move(name), x, y, SIZE, SIZE + 48.0f);
    auto& box = object.AddComponent<GiftBoxObtainRewards>();
    engine::SceneObject& disc = UiKit::Child(object, "disc", 0.0f, 0.0f, SIZE, SIZE);
    UiKit::Panel(disc, ThemeColors::ACCENT_SOFT, SIZE * 0.5f).raycastTarget = false;
    box.giftIcon = &UiKit::Child(disc, "gift", SIZE * 0.22f, SIZE * 0.22f, SIZE * 0.56f, SIZE * 0.56f);
    UiKit::Icon(*box.giftIcon, "Icons/gift.svg", ThemeColors::ACCENT);
    box.openedMark = &UiKit::Child(disc, "opened", SIZE * 0.22f, SIZE * 0.22f, SIZE * 0.56f, SIZE * 0.56f);
    UiKit::Icon(*box.openedMark, "Icons/check.svg", ThemeColors::ACCENT);
    box.openedMark->SetActive(false);
    box.valueCanObtainRewardsText =
        &UiKit::PlainText(UiKit::Child(object, "threshold", 0.0f, SIZE, SIZE, 48.0f), "", UiKit::CAPTION,
                          true, ThemeColors::TEXT_SECONDARY);
    return box;
}

void GiftBoxObtainRewards::LoadContent(int threshold) {
    ValueCanObtainRewards = threshold;
    if (valueCanObtainRewardsText) valueCanObtainRewardsText->SetText(StringUtility::CreateString(threshold));
}

void GiftBoxObtainRewards::VisibleCompletedObjsImmediately(bool reached) {
    ShowOpened(reached);
    if (reached)
        onCompleteImmediately.Invoke();
    else
        onUnCompleteImmediately.Invoke();
}

void GiftBoxObtainRewards::PlayCompleteAnimation(std::function<void()> callback) {
    engine::SceneObject* icon = giftIcon ? giftIcon : &Object();
    engine::Tweens::Scale(*icon, 1.25f, 0.15f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this, icon, callback = std::move(callback)] {
            engine::Tweens::Scale(*icon, 1.0f, 0.15f).OnComplete([this, callback] {
                ShowOpened(true);
                if (callback) callback();
            });
        });
}

engine::Rect GiftBoxObtainRewards::GetRect() const {
    engine::UiRoot* root = engine::UiRoot::Current();
    if (root) {
        root->UpdateLayout();
        if (auto rect = root->WorldRect(Object())) return *rect;
    }
    return {};
}

void GiftBoxObtainRewards::ShowOpened(bool value) {
    opened = value;
    if (giftIcon) giftIcon->SetActive(!value);
    if (openedMark) openedMark->SetActive(value);
}
