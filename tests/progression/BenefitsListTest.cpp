// The list of ranks: a row's status and bar for each level, its medal's
// small mark, and a row that follows the level-up while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressionTestSupport.h"
#include "engine/core/SceneObject.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/MyUserLevelBenefitItem.h"
#include "ui/UserMedalItem.h"

namespace {

using progressiontest::SessionFixture;
using Status = BenefitStatusType;

// levelMax is the first level past the tier, not the last one in it: Tier(3, 6) covers levels 3, 4
// and 5.
BenefitUserLevelUpData Tier(int levelMin, int levelMax, int marks = 1) {
    BenefitUserLevelUpData tier;
    tier.levelMin = levelMin;
    tier.levelMax = levelMax;
    tier.title = "rank_apprentice";
    tier.amountSubMedal = marks;
    return tier;
}

// Both functions are static and work from the tier and a level alone, so this needs no scene or
// session. The amount is the level minus levelMin, held between 0 and the tier's length: level 4
// gives 4 - 3 = 1, level 40 stops at 3, and level 0 stays at 0 instead of going negative.
TEST(BenefitRow, StatusAndBarFollowTheLevel) {
    struct Case {
        int level;
        Status status;
        int amount;
    };
    const BenefitUserLevelUpData tier = Tier(3, 6);  // levels 3, 4 and 5
    const std::vector<Case> cases = {
        {1, Status::Locked, 0},  {2, Status::Locked, 0},   {3, Status::Current, 0},   {4, Status::Current, 1},
        {5, Status::Current, 2}, {6, Status::Complete, 3}, {40, Status::Complete, 3}, {0, Status::Locked, 0},
    };
    for (const Case& c : cases) {
        const auto progress = MyUserLevelBenefitItem::ProgressFor(tier, c.level);
        EXPECT_EQ(progress.status, c.status) << "level " << c.level;
        EXPECT_EQ(progress.amount, c.amount) << "level " << c.level;
        EXPECT_EQ(progress.total, 3) << "the bar always spans the tier";
        // The status can also be asked for on its own, and the two answers must agree at each
        // level.
        EXPECT_EQ(MyUserLevelBenefitItem::StatusFor(tier, c.level), c.status);
    }
}

class BenefitsList : public SessionFixture {};

TEST_F(BenefitsList, AMedalShowsTheMarkOfItsTierAndSkipsOneItDoesNotHave) {
    engine::SceneObject& object = scene->Root().AddChild("medal");
    auto& medal = object.AddComponent<UserMedalItem>();
    UserMedalItem::BuildMedal(medal, object, 0.0f, 0.0f, 120.0f);
    // Five marks make 5 the highest amount that has one, so 7 below is out of range.
    ASSERT_EQ(medal.subMedalObjs.size(), 5u);
    // Captures the medal by reference, so each call reads which marks are active at that moment.
    auto shown = [&medal] {
        std::vector<int> active;
        for (std::size_t i = 0; i < medal.subMedalObjs.size(); ++i)
            if (medal.subMedalObjs[i]->ActiveSelf()) active.push_back(static_cast<int>(i));
        return active;
    };
    struct Case {
        int amountSubMedal;
        std::vector<int> shown;
        bool logged;
    };
    // amountSubMedal counts from 1 while the marks are indexed from 0: an amount of 3 lights index
    // 2. Zero and negative amounts mean no mark and are silent, whereas an amount above five also
    // shows none but is logged.
    const std::vector<Case> cases = {{1, {0}, false}, {3, {2}, false}, {5, {4}, false},
                                     {0, {}, false},  {-2, {}, false}, {7, {}, true}};
    for (const Case& c : cases) {
        lines.clear();
        const BenefitUserLevelUpData tier = Tier(1, 3, c.amountSubMedal);
        // The same medal is set up again for each case, so Setup must also switch off the previous
        // mark: after 5 lit index 4, the amount 0 has to leave nothing active.
        medal.Setup(tier, 1);
        EXPECT_EQ(shown(), c.shown) << "amountSubMedal " << c.amountSubMedal;
        EXPECT_EQ(Logged("Error info:"), c.logged) << "amountSubMedal " << c.amountSubMedal;
        // The message carries the index, not the amount: 7 - 1 = 6.
        if (c.logged) EXPECT_TRUE(Logged("__6"));
        // Compares addresses: the medal points at the caller's tier rather than at a copy, so a
        // tier must live as long as the medal uses it.
        EXPECT_EQ(medal.benefitData, &tier) << "the rest of the medal still shows";
    }
}

TEST_F(BenefitsList, AShownRowMovesOnWithTheLevelUpAndListensOnce) {
    auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
    loop->RunSeconds(0.1f);
    MyUserLevelResouce& level = *made.experience;
    engine::SceneObject& object = scene->Root().AddChild("row");
    auto& row = static_cast<MyUserLevelBenefitItem&>(MyUserLevelBenefitItem::BuildRow(object));
    // The row shares the value object of the level resource, so it sees later levels without being
    // handed them. This wiring comes before Setup, whose first status already depends on the
    // level.
    row.userLevel = level.resourceValue;
    row.evtLevelUp =
        SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(ResourcesPathProgression::EVT_LEVEL_UP);
    int completed = 0;
    row.onCompletedBenefit.Bind([&completed] { ++completed; });
    // The tier holds the single level 2, so two level-ups take the row through all three statuses:
    // Locked at 1, Current at 2, Complete at 3.
    const BenefitUserLevelUpData tier = Tier(2, 3);
    row.Setup(tier);
    row.Setup(tier);  // a recycled row is bound again
    EXPECT_EQ(row.benefitStatusType, Status::Locked);

    // 20 leaves level 1: the row's only level is reached.
    level.ClaimAmount(20, false);
    // Time has to run between the claim and the checks. The assertion on the level then stops the
    // test early, since the row's status means nothing if the level-up did not happen.
    loop->RunSeconds(3.0f);
    ASSERT_EQ(level.Level(), 2);
    EXPECT_EQ(row.benefitStatusType, Status::Current);
    // The bar's length is levelMax - levelMin, here 3 - 2 = 1.
    EXPECT_EQ(row.totalProgress, 1);

    // 40 more leave level 2: the tier is done, announced once.
    level.ClaimAmount(40, false);
    loop->RunSeconds(3.0f);
    ASSERT_EQ(level.Level(), 3);
    EXPECT_EQ(row.benefitStatusType, Status::Complete);
    EXPECT_EQ(completed, 1) << "one subscription, however often the row was bound";
}

}  // namespace
