#pragma once
// A gift box: the daily calendar's month milestones and the journey's bonus
// levels. It shows its threshold, opens at once or with its animation, and
// tells where it is so the claim step can start the reward's flight there:
//   box.LoadContent(15);                       // "15"
//   box.VisibleCompletedObjsImmediately(daysWon >= 15);
//   box.PlayCompleteAnimation([&] { claim.SetStartPoint(box.GetRect().Center()); claim.OnClaimResources();
//   });
// GiftBoxObtainRewards::Build makes the standard look (a gift on a disc, the
// gift opened once its reward is out). It is the reward box a journey node
// hands the play mode, which opens it when the bonus is paid.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"
#include "engine/ui/Tween.h"
#include "play/IRewardBoxView.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class GiftBoxObtainRewards : public engine::Component, public IRewardBoxView {
public:
    static constexpr float SIZE = 144.0f;
    // The shake and the pop of the opening, together well under the 0.4 s
    // a claim leaves between the opening and the flight.
    static constexpr float SHAKE_SECONDS = 0.22f;
    static constexpr float POP_SECONDS = 0.16f;

    engine::Label* valueCanObtainRewardsText = nullptr;  // optional
    engine::SceneObject* disc = nullptr;
    engine::SceneObject* giftIcon = nullptr;
    engine::SceneObject* openedMark = nullptr;
    engine::SceneHook<> onCompleteImmediately;
    engine::SceneHook<> onUnCompleteImmediately;
    int ValueCanObtainRewards = 0;

    // A box of `size` x `size` at (x, y) of parent, its threshold label
    // below it; a box without a threshold (a journey node's) has no label.
    static GiftBoxObtainRewards& Build(engine::SceneObject& parent, std::string name, float x, float y,
                                       float size = SIZE, bool withThreshold = true);

    void LoadContent(int threshold);
    void VisibleCompletedObjsImmediately(bool reached);
    // A shake, then the box pops open; the callback runs once it is open.
    void PlayCompleteAnimation(std::function<void()> callback) override;
    engine::Rect GetRect() const;
    bool IsOpened() const { return opened; }

private:
    void ShowOpened(bool value);
    void StopOpening();
    bool opened = false;
    engine::Tween opening;
    engine::Vec2 discHome;
};
