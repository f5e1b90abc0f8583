/*
 * Carries a journey request through an untyped channel as a five-element array and rebuilds it on
 * the other side. Position and exact type are all that identify a value, so the writer and the
 * reader have to change together.
 */
#include "play/JourneyPlayPayload.h"

#include "engine/core/Logger.h"
#include "shared/BoxedValues.h"

std::any JourneyPlayPayload::ToAny() const {
    return BoxedValues{levelNumber, isLevelBonus, giftBox, pointObtainRewards, obtainRewardsCallBack};
}

std::optional<JourneyPlayPayload> JourneyPlayPayload::FromAny(const std::any& value) {
    if (const auto* payload = std::any_cast<JourneyPlayPayload>(&value)) return *payload;
    const auto* boxed = std::any_cast<BoxedValues>(&value);
    if (boxed && boxed->size() == 5) {
        const auto* level = std::any_cast<int>(&(*boxed)[0]);
        const auto* bonus = std::any_cast<bool>(&(*boxed)[1]);
        const auto* box = std::any_cast<IRewardBoxView*>(&(*boxed)[2]);
        const auto* point = std::any_cast<engine::Vec2>(&(*boxed)[3]);
        const auto* action = std::any_cast<std::shared_ptr<Action>>(&(*boxed)[4]);
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so one
        // element of another type rejects the whole array. A null reward box still passes, because
        // only its type is checked.
        if (level && bonus && box && point && action)
            return JourneyPlayPayload{*level, *bonus, *box, *point, *action};
    }
    engine::Logger::Error(
        "[JourneyPlayPayload] A journey play request needs [int level, bool bonus, reward box, start point, "
        "action]; ignored");
    return std::nullopt;
}
