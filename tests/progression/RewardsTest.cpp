// Rewards: the won-game list, the claim step with and without flights, the
// text form with inline icons, the piece splits and the duel experience.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "play/GameModeName.h"
#include "progression/BoosterResource.h"
#include "progression/CalculatorExpGained.h"
#include "progression/CreateResourcesWinGame.h"
#include "progression/LifeResource.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceSplitAmountAnimation.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/BoolVariable.h"
#include "shared/FloatVariableSO.h"
#include "shared/IntVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/GiftBoxObtainRewards.h"

namespace {

using progressiontest::SessionFixture;

TEST(ResourceSplit, PiecesAlwaysAddUpToTheAmount) {
    struct Case {
        int amount, pieces;
        std::vector<int> split;
    };
    // Each piece gets the whole quotient and the last also takes the remainder: 10 / 4 is 2, so
    // three pieces of 2 and a last one of 2 + 2 = 4. An amount smaller than the piece count
    // travels as a single piece, because the quotient would be 0. Zero and negative amounts give
    // no pieces.
    for (const Case& c : {Case{10, 4, {2, 2, 2, 4}}, Case{3, 4, {3}}, Case{8, 4, {2, 2, 2, 2}},
                          Case{4, 4, {1, 1, 1, 1}}, Case{7, 1, {7}}, Case{0, 4, {}}, Case{-2, 4, {}}}) {
        SCOPED_TRACE(std::to_string(c.amount) + " in " + std::to_string(c.pieces));
        EXPECT_EQ(ResourceSplitAmountAnimation::SplitAmount(c.amount, c.pieces), c.split);
    }
}

TEST(ResourcesClaimText, ShowsEachLineAsItsIconAndAmount) {
    EXPECT_EQ(ResourcesClaim::DisplayText({}), "");
    // Lines are joined by three spaces, and the icon index follows the resource id, not the key or
    // the place in the list.
    EXPECT_EQ(ResourcesClaim::DisplayText({{"h", ResourceId::Hint, 2}, {"l", ResourceId::Life, 1}}),
              "<sprite index=0> +2   <sprite index=1> +1");
    EXPECT_EQ(ResourcesClaim::ResourceDisplay(ResourceId::Exp_Gained, 40), "<sprite index=2> +40");
}

TEST(CalculatorExpGained, AddsTheRateBenefitAndTheCallersRate) {
    FloatVariableSO rate;
    rate.value = 0.25f;
    CalculatorExpGained calculator;
    calculator.difficultModeExpGained = {{"e", ResourceId::Exp_Gained, 10}, {"e", ResourceId::Exp_Gained, 0}};
    calculator.rateExpGainedLevelRank = &rate;
    // The two rates are applied separately to the base of 10: 10 * 0.25 = 2.5 and 10 * 0.5 = 5.
    // The total of 17 needs 2.5 to round to the even 2; rounding halves up would give 18.
    EXPECT_EQ(calculator.Calculator(0, 0.5f), 17) << "10 + round(2.5) + 5";
    // A base of 0 makes both shares 0 as well, and the floor of 1 lifts the result.
    EXPECT_EQ(calculator.Calculator(1, 0.5f), 1) << "never below 1";
    EXPECT_EQ(calculator.Calculator(6, 0.0f), 1) << "a difficulty outside the list";
}

class Rewards : public SessionFixture {
protected:
    ProgressionObjects Build() {
        auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
        loop->RunSeconds(0.1f);
        return made;
    }
};

TEST_F(Rewards, AWinPaysItsDifficultyAndTheBonusOfANewRecord) {
    CreateResourcesWinGame win;
    BoolVariable record;
    IntVariableSO mode;
    ResourceDataContainerSO perDifficulty, published;
    // The difficulty is the index into this list, so only 0 and 1 have an entry.
    perDifficulty.resources = {{"e0", ResourceId::Exp_Gained, 10}, {"e1", ResourceId::Exp_Gained, 20}};
    win.isNewRecord = &record;
    win.gameModeNameIndex = &mode;
    win.expGainedDifficultyMode = &perDifficulty;
    win.resourcesWinGameOutside = &published;
    win.resourcesBonusNewRecord = {{"bonus", ResourceId::Hint, 1}};
    mode.SetValue(static_cast<int>(GameModeName::Normal));

    // Neither a record nor a duel, so the win pays the difficulty line alone.
    EXPECT_EQ(win.OnCreateResources(1), (std::vector<ResourceData>{{"e1", ResourceId::Exp_Gained, 20}}));
    record.SetValue(true);
    EXPECT_EQ(win.OnCreateResources(0), (std::vector<ResourceData>{{"e0", ResourceId::Exp_Gained, 10},
                                                                   {"bonus", ResourceId::Hint, 1}}));
    // The result is also copied to the container that other code reads, and it must match the list
    // kept by the creator.
    EXPECT_EQ(published.resources, win.resourcesWinGame);
    record.SetValue(false);
    mode.SetValue(static_cast<int>(GameModeName::Battle));
    // The record flag is off again, so the bonus here comes from the Battle mode alone. Index 9 is
    // outside the list, and the fallback line has its own key, "exp".
    EXPECT_EQ(win.OnCreateResources(9),
              (std::vector<ResourceData>{{"exp", ResourceId::Exp_Gained, 1}, {"bonus", ResourceId::Hint, 1}}))
        << "a duel win has its bonus; an unknown difficulty gives 1 experience";
}

// Three lines and two flight slots: the first two fly, the third is paid at
// once; all three are stored at the claim, the counters follow the pieces.
TEST_F(Rewards, AClaimStoresEveryLineAtOnceAndThePiecesOnlyMoveTheCounters) {
    // Lives are seeded while hints start at their default of 3, which is where the totals below
    // begin.
    store.SetInt("resource_life", 2);
    auto made = Build();
    auto& hintsLabel = scene->Root().AddChild("hints_label").AddComponent<engine::Label>();
    auto& livesLabel = scene->Root().AddChild("lives_label").AddComponent<engine::Label>();
    made.hints->AddResourceTextElement(&hintsLabel);
    made.lives->AddResourceTextElement(&livesLabel);
    engine::SceneObject& layer = scene->Root().AddChild("flights");
    auto& hintFlight = layer.AddComponent<ResourceSplitAmountAnimation>();
    auto& expFlight = layer.AddChild("exp").AddComponent<ResourceSplitAmountAnimation>();
    // Both flights share one layer for their pieces.
    hintFlight.flightLayer = expFlight.flightLayer = &layer;
    auto& claim = scene->Root().AddChild("claim").AddComponent<ResourcesClaim>();
    claim.resourceFactory = made.factory;
    claim.SetResources(
        {{"h", ResourceId::Hint, 10}, {"e", ResourceId::Exp_Gained, 25}, {"l", ResourceId::Life, 2}});
    // Slots pair with lines by position: hints take the first, experience the second, and the life
    // line finds none left.
    claim.SetAnimationSlots({&hintFlight, &expFlight});

    claim.OnClaimResources();
    // The store is read before any frame runs. Hints are 3 + 10 = 13, experience 25 - 20 leaves 5
    // at level 2, and lives are 2 + 2 = 4.
    EXPECT_EQ(store.GetInt("resource_hint_booster", -1), 13);
    EXPECT_EQ(store.GetInt("user_level", -1), 2);
    EXPECT_EQ(store.GetInt("user_level_current_exp", -1), 5);
    EXPECT_EQ(store.GetInt("resource_life", -1), 4);
    EXPECT_EQ(hintsLabel.text, "3") << "the counter waits for its pieces";
    EXPECT_EQ(livesLabel.text, "4") << "a line without a slot shows at once";

    loop->RunSeconds(0.9f);  // the first pieces have landed, the last are in the air
    // The exact number in mid-flight depends on the timing of the pieces, so only the open range
    // between the old and the new amount is checked.
    const int midway = std::stoi(hintsLabel.text);
    EXPECT_GT(midway, 3);
    EXPECT_LT(midway, 13);
    // Enough time for the last piece to land. The counter must then equal the stored 13, and no
    // piece may be left over.
    loop->RunSeconds(3.0f);
    EXPECT_EQ(hintsLabel.text, "13");
    EXPECT_EQ(hintFlight.PiecesInFlight(), 0);
}

TEST_F(Rewards, AFlightCutShortLandsWhatIsLeftAndAQuitLosesNothing) {
    auto made = Build();
    auto& label = scene->Root().AddChild("hints_label").AddComponent<engine::Label>();
    made.hints->AddResourceTextElement(&label);
    engine::SceneObject& layer = scene->Root().AddChild("flights");
    auto& flight = layer.AddComponent<ResourceSplitAmountAnimation>();
    auto& claim = scene->Root().AddChild("claim").AddComponent<ResourcesClaim>();
    claim.resourceFactory = made.factory;
    claim.SetResources({{"h", ResourceId::Hint, 8}});
    claim.SetAnimationSlots({&flight});
    claim.OnClaimResources();
    // Short enough that the flight is still running when the layer is switched off.
    loop->RunSeconds(0.3f);
    layer.SetActive(false);  // its popup closed mid-flight
    // Switching the layer off lands the remaining pieces within the call, with no frame needed, so
    // the label already shows 3 + 8 = 11.
    EXPECT_EQ(label.text, "11");

    claim.OnClaimResources();  // and again, the app killed mid-flight
    // The second claim was stored before the restart, so the new session finds 11 + 8 = 19. The
    // restart destroys claim, label and flight; only the store carries over.
    Restart(std::chrono::seconds(5));
    auto again = Build();
    EXPECT_EQ(again.hints->GetResourceValue(), 19);
}

// The gift box the calendar and the journey pay through: its threshold, its
// state at once, and its opening before the claim.
TEST_F(Rewards, AGiftBoxShowsItsThresholdAndOpensBeforeItsCallback) {
    GiftBoxObtainRewards& box = GiftBoxObtainRewards::Build(scene->Root(), "gift", 0.0f, 0.0f);
    std::vector<std::string> seen;
    // The hooks are bound before the first state change, because the order of their calls is part
    // of what is checked.
    box.onCompleteImmediately.Bind([&] { seen.push_back("complete"); });
    box.onUnCompleteImmediately.Bind([&] { seen.push_back("uncomplete"); });
    box.LoadContent(15);
    EXPECT_EQ(box.valueCanObtainRewardsText->text, "15");
    box.VisibleCompletedObjsImmediately(false);
    box.VisibleCompletedObjsImmediately(true);
    // Each call runs exactly one of the two hooks, at once and in the order of the calls.
    EXPECT_EQ(seen, (std::vector<std::string>{"uncomplete", "complete"}));

    // Puts the box back to its uncompleted state, so that the opening below starts from there.
    box.VisibleCompletedObjsImmediately(false);
    bool claimed = false;
    // The callback is held back until the box has opened. It does not run inside this call, and
    // half a second of frames is enough to reach it.
    box.PlayCompleteAnimation([&] {
        claimed = true;
        EXPECT_TRUE(box.IsOpened()) << "the box is open when the claim starts";
    });
    EXPECT_FALSE(claimed);
    loop->RunSeconds(0.5f);
    EXPECT_TRUE(claimed);
}

}  // namespace
