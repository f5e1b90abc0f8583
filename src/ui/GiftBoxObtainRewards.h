#pragma once
// A gift box: the daily calendar's month milestones and the journey's bonus
// levels. It shows its threshold, opens at once or with its animation, and
// tells where it is so the claim step can start the reward's flight there:
//   box.LoadContent(15);                       // "15"
//   box.VisibleCompletedObjsImmediately(daysWon >= 15);
//   box.PlayCompleteAnimation([&] { claim.SetStartPoint(box.GetRect().Center()); claim.OnClaimResources();
//   });
// GiftBoxObtainRewards::Build makes the standard look (a gift on a disc, a
// check when opened).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class GiftBoxObtainRewards : public engine::Component {
public:
    static constexpr float SIZE = 144.0f;

    engine::Label* valueCanObtainRewardsText = nullptr;  // optional
    engine::SceneObject* giftIcon = nullptr;
    engine::SceneObject* openedMark = nullptr;
    engine::SceneHook<> onCompleteImmediately;
    engine::SceneHook<> onUnCompleteImmediately;
    int ValueCanObtainRewards = 0;

    // A box of SIZE x SIZE at (x, y) of parent.
    static GiftBoxObtainRewards& Build(engine::SceneObject& parent, std::string name, float x, float y);

    void LoadContent(int threshold);
    void VisibleCompletedObjsImmediately(bool reached);
    void PlayCompleteAnimation(std::function<void()> callback);
    engine::Rect GetRect() const;
    bool IsOpened() const { return opened; }

private:
    void ShowOpened(bool value);
    bool opened = false;
};
