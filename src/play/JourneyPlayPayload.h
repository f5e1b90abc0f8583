#pragma once
// What a journey node sends when it is tapped: the level number (from 1),
// whether it is a bonus level, the node's reward box, where the reward's
// pieces start flying (reference pixels) and the action that marks the
// node's bonus as obtained. On the channel it travels as BoxedValues of
// these five, in this order.
#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"

class IRewardBoxView;

struct JourneyPlayPayload {
    using Action = std::function<void()>;

    int levelNumber = 0;
    bool isLevelBonus = false;
    IRewardBoxView* giftBox = nullptr;
    engine::Vec2 pointObtainRewards;
    // Shared, so every copy of the payload runs the same action.
    std::shared_ptr<Action> obtainRewardsCallBack;

    std::any ToAny() const;
    // The payload of a channel's object, or nothing (with an error line) when
    // the object is not such an array. A JourneyPlayPayload itself is accepted too.
    static std::optional<JourneyPlayPayload> FromAny(const std::any& value);
};
