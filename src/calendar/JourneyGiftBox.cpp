/*
 * Builds a gift box from a closed and an open face laid over each other and shows one of them at a
 * time. VisibleCompletedObjsImmediately sets the resting look; PlayCompleteAnimation shakes the
 * box, calls it to swap the faces, then pops. One tween member serves both stages and is killed
 * before a new look or animation starts.
 */
#include "calendar/JourneyGiftBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

constexpr float ICON = 56.0f;

engine::SceneObject& BoxFace(engine::SceneObject& parent, const char* name, const char* sprite,
                             const char* discRole, const char* iconRole) {
    engine::SceneObject& face = parent.AddChild(name);
    face.Layout().Stretch();
    UiKit::Panel(face, discRole, JourneyGiftBox::SIZE * 0.5f).raycastTarget = false;
    // Centres the icon: (96 - 56) / 2 leaves 20 on each side.
    const float inset = (JourneyGiftBox::SIZE - ICON) * 0.5f;
    UiKit::Icon(UiKit::Child(face, "icon", inset, inset, ICON, ICON), sprite, iconRole);
    return face;
}

}  // namespace

JourneyGiftBox& JourneyGiftBox::Build(engine::SceneObject& object) {
    auto& box = object.AddComponent<JourneyGiftBox>();
    box.closedObj = &BoxFace(object, "closed", "Icons/gift.svg", ThemeColors::ACCENT, ThemeColors::ON_ACCENT);
    box.openObj = &BoxFace(object, "open", "Icons/gift_open.svg", "cell_complete", ThemeColors::TEXT_SECONDARY);
    box.VisibleCompletedObjsImmediately(false);
    return box;
}

void JourneyGiftBox::VisibleCompletedObjsImmediately(bool isObtained) {
    // The tween is stopped before scale and rotation are reset, so a shake or pop cut short cannot
    // leave the box tilted or enlarged.
    animation.Kill();
    obtained = isObtained;
    Object().Layout().scale = {1.0f, 1.0f};
    Object().Layout().rotation = 0.0f;
    if (closedObj) closedObj->SetActive(!obtained);
    if (openObj) openObj->SetActive(obtained);
}

void JourneyGiftBox::PlayCompleteAnimation(std::function<void()> finished) {
    animation.Kill();
    engine::SceneObject& object = Object();
    // The shake takes 0.35 seconds and the pop 0.2, so `finished` runs after about 0.55 seconds,
    // with the box already open.
    animation = engine::Tweens::Shake(object, 10.0f, OPEN_SECONDS, 4).OnComplete([this, finished] {
        VisibleCompletedObjsImmediately(true);
        // Has to follow the call above, which resets the scale to 1.
        Object().Layout().scale = {1.3f, 1.3f};
        animation = engine::Tweens::Scale(Object(), 1.0f, 0.2f)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete([finished] {
                            if (finished) finished();
                        });
    });
}
