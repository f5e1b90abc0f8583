#pragma once
// One level node on the journey map: a round stone for a normal level, a
// rounded square with a gift box for a bonus level; done (a check), current
// (its number on the accent with a glowing ring) or locked (a lock). Only
// the current node plays: its tap raises the journey's play request once,
// until the node is set up again.
#include <string>

#include "calendar/JourneyPack.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Tween.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class GiftBoxObtainRewards;
enum class JourneyNodeStatus;

class JourneyNodeItem : public engine::Component {
public:
    static constexpr float SIZE = 176.0f;
    static constexpr float FACE = 136.0f;
    static constexpr const char* NAME_PREFIX = "node_";
    static constexpr float ENTRANCE_SECONDS = 0.4f;
    static constexpr float GIFT_BOX_SIZE = 96.0f;

    engine::SceneObject* levelNormalObj = nullptr;
    engine::SceneObject* levelBonusObj = nullptr;
    engine::Label* levelText = nullptr;
    engine::SceneObject* lockedObj = nullptr;
    engine::SceneObject* completeObj = nullptr;
    engine::SceneObject* highLightObj = nullptr;
    GiftBoxObtainRewards* giftBoxObtainRewards = nullptr;
    engine::Button* buttonClicked = nullptr;
    int levelIndex = 0;
    JourneyPack journeyPack;
    bool isLocked = false;
    bool isCurrent = false;
    bool isLevelBonus = false;
    std::string keyPrefixJourneyItem;

    // The node's objects into `object`; a pool's template.
    static void Build(engine::SceneObject& object);

    // `position` counts from the top of the map (0: the extra node above the top pack).
    void Setup(int position, const JourneyPack& pack);
    void SetNodeStatus(int index);
    void PlayJourneyClicked();
    void OnbtainRewards();
    // The current node's entrance after the road moved on to it.
    void PlayBecomeCurrentAnimation();
    // Where the reward's pieces start: the gift box (or the node), in reference pixels.
    engine::Vec2 RewardPoint() const;
    int NodeIndex() const { return levelIndex - 1; }

private:
    void ShowFace(engine::SceneObject& look, JourneyNodeStatus status) const;
    void StopEntrance();
    engine::Tween entrance;
    engine::Tween glowEntrance;
};
