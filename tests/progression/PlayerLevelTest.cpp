// The player level: awards over the threshold table, the tiers and their
// benefits, the level-up rewards, the stored level across restarts, the old
// stored experience and threshold tables that would never end an award.
#include <gtest/gtest.h>

#include <map>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/LevelAward.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourcesPathProgression.h"
#include "progression/UnlockedDataContainer.h"
#include "shared/FloatVariableSO.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/LevelUpPopup.h"
#include "util/SearchIntValueInRangeIntSO.h"

namespace {

using progressiontest::SessionFixture;

// level -> need, the last entry for every level beyond.
class Thresholds : public ISearch<int, int> {
public:
    // Search reads the entry before upper_bound, so the map must hold at least one entry.
    explicit Thresholds(std::map<int, int> needs) : table(std::move(needs)) {}
    int Search(int level) override {
        // upper_bound finds the first key above the level, so the entry before it is the last one
        // at or below. With keys 1, 2 and 3, level 5 lands on the end and reads entry 3; a level
        // below the first key reads the first entry.
        auto it = table.upper_bound(level);
        return it == table.begin() ? table.begin()->second : std::prev(it)->second;
    }

private:
    std::map<int, int> table;
};

// Each level passed gives a stretch filled to its threshold, and one more stretch holds the
// remainder with -1 as its next threshold. In the first case 80 + 250 = 330; taking 100 and then
// 150 leaves 80 at level 3. Landing exactly on a threshold still adds a last stretch with 0 in it,
// so the list is one longer than the levels gained.
TEST(LevelAward, SplitsAnAwardIntoOneStretchPerLevelAndKeepsTheRest) {
    struct Case {
        const char* name;
        int level, exp, award;
        int endLevel, endExp, gained;
        std::vector<EachLevelData> segments;
    };
    Thresholds table(std::map<int, int>{{1, 100}, {2, 150}, {3, 200}});
    const std::vector<Case> cases = {
        {"two levels, 80 left",
         1,
         80,
         250,
         3,
         80,
         2,
         {{2, 100, 100, 150}, {3, 150, 150, 200}, {3, 80, 200, -1}}},
        {"below the threshold", 1, 10, 50, 1, 60, 0, {{1, 60, 100, -1}}},
        {"exactly on it", 1, 0, 100, 2, 0, 1, {{2, 100, 100, 150}, {2, 0, 150, -1}}},
        {"beyond the table", 5, 190, 30, 6, 20, 1, {{6, 200, 200, 200}, {6, 20, 200, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelAward award = LevelAward::Compute(c.level, c.exp, c.award, table);
        EXPECT_EQ(award.level, c.endLevel);
        EXPECT_EQ(award.currentExp, c.endExp);
        EXPECT_EQ(award.levelsGained, c.gained);
        // The sizes have to match before the loop, because it indexes both lists by the expected
        // one.
        ASSERT_EQ(award.segments.size(), c.segments.size());
        for (std::size_t i = 0; i < c.segments.size(); ++i) {
            EXPECT_EQ(award.segments[i].levelIndex, c.segments[i].levelIndex) << i;
            EXPECT_EQ(award.segments[i].exp_, c.segments[i].exp_) << i;
            EXPECT_EQ(award.segments[i].currentExpLevelUp, c.segments[i].currentExpLevelUp) << i;
            EXPECT_EQ(award.segments[i].nextExpLevelUp, c.segments[i].nextExpLevelUp) << i;
        }
    }
}

TEST(LevelAward, AThresholdBelowOneStillEndsTheAward) {
    // Subtracting a need of 0 would never use up the award. Read as 1, an award of 3 pays for
    // three levels, 1 to 4, and stops. IsUsableExpTable refuses the same table, so Compute guards
    // itself even when nobody asked first.
    Thresholds broken(std::map<int, int>{{1, 0}});
    EXPECT_FALSE(MyUserLevelResouce::IsUsableExpTable(broken));
    const LevelAward award = LevelAward::Compute(1, 0, 3, broken);
    EXPECT_EQ(award.level, 4) << "read as a need of 1";
}

class PlayerLevel : public SessionFixture {
protected:
    // A test that seeds the store or edits a shared asset must do so before this call, since the
    // built objects take their state from both. The short run gives the new components their first
    // frames before a test looks at them.
    ProgressionObjects Build() {
        auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
        loop->RunSeconds(0.1f);
        return made;
    }
};

TEST_F(PlayerLevel, AnAwardIsStoredAtOnceAndAnnouncedOnceAfterTheBars) {
    auto made = Build();
    MyUserLevelResouce& level = *made.experience;
    std::vector<int> raised;
    struct Listener {
        std::vector<int>* seen;
        void OnLevelUp(int value) { seen->push_back(value); }
    } listener{&raised};
    // The event is a shared asset, so the test subscribes to the same object the level component
    // raises. The listeners are locals held by pointer and must outlive the frames run below.
    auto* evt =
        SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(ResourcesPathProgression::EVT_LEVEL_UP);
    evt->Subscribe({&listener, &Listener::OnLevelUp});
    int awarded = 0;
    struct Counter {
        int* count;
        void OnAward(int gained) { *count += gained; }
    } counter{&awarded};
    level.levelsAwarded.Subscribe({&counter, &Counter::OnAward});

    // Shipped table: 20 to leave level 1, 40 for each of levels 2 to 4.
    level.ClaimAmount(70, true);
    // 70 - 20 leaves level 1 with 50, and 50 - 40 leaves level 2 with 10, short of the 40 that
    // level 3 needs.
    EXPECT_EQ(level.Level(), 3);
    EXPECT_EQ(level.CurrentExp(), 10);
    EXPECT_EQ(store.GetInt("user_level", -1), 3) << "stored before any piece lands";
    EXPECT_EQ(store.GetInt("user_level_current_exp", -1), 10);
    // levelsAwarded carries the number of levels gained, not the level reached, and comes at the
    // claim. The level-up event waits for the bars, so it is still silent here.
    EXPECT_EQ(awarded, 2);
    EXPECT_TRUE(raised.empty());

    // The claim was made with a flight, so the bars start only when the landed amount is reported.
    // One call with the whole 70 stands for all the pieces.
    level.ClaimPieceLanded(70);
    loop->RunSeconds(3.0f);
    EXPECT_EQ(raised, std::vector<int>{3}) << "once, with the level reached";
    EXPECT_FALSE(level.IsAnimating());

    // An award without a flight goes through the same award (no experience is lost).
    level.ClaimAmount(30, false);
    // 10 + 30 is exactly the 40 that level 3 needs, so the level rises and nothing is left over.
    // No landed piece has to be reported for this claim; running the frames is enough to raise the
    // event.
    EXPECT_EQ(level.Level(), 4);
    EXPECT_EQ(level.CurrentExp(), 0);
    loop->RunSeconds(3.0f);
    EXPECT_EQ(raised, (std::vector<int>{3, 4}));

    // The restart destroys the scene and releases the shared assets, so made, level and evt must
    // not be used after it. What the second build shows can come only from the store.
    Restart(std::chrono::seconds(60));
    auto again = Build();
    EXPECT_EQ(again.experience->Level(), 4);
    EXPECT_EQ(again.experience->CurrentExp(), 0);
}

TEST_F(PlayerLevel, ExperienceStoredBeforeTheLevelBecomesALevelOnce) {
    store.SetInt("resource_exp_gained", 130);  // 20 + 40 + 40, 30 left at level 4
    auto made = Build();
    EXPECT_EQ(made.experience->Level(), 4);
    EXPECT_EQ(made.experience->CurrentExp(), 30);
    // Removing the old key is what makes the move happen once; were it kept, the next start could
    // convert the same 130 again.
    EXPECT_FALSE(store.HasKey("resource_exp_gained"));
    EXPECT_TRUE(Logged("Stored experience 130 becomes level 4"));

    Restart(std::chrono::seconds(60));
    auto again = Build();
    EXPECT_EQ(again.experience->Level(), 4) << "not moved again";
    EXPECT_EQ(again.experience->CurrentExp(), 30);
}

TEST_F(PlayerLevel, AThresholdTableThatNeverEndsIsRefusedForTheDefault) {
    auto* table = SearchDataFromResourcesFolder::Get<SearchIntValueInRangeIntSO>(
        ResourcesPathProgression::SEARCH_EXP_LEVEL_UP);
    // Levels 1 to 3 need 50 and everything from 4 on needs 0. The edit has to come before Build,
    // where the table is checked, and it does not reach other tests because the fixture releases
    // the shared assets.
    table->ranges = {{1, 3, 50}, {4, 100, 0}};
    auto made = Build();
    EXPECT_TRUE(Logged("The experience table has a threshold below 1"));
    // 60 tells the two tables apart: the default takes 20 and 40 and ends at level 3 with 0, while
    // the edited one would take 50 and stop at level 2 with 10.
    made.experience->ClaimAmount(60, false);
    EXPECT_EQ(made.experience->Level(), 3) << "the default table: 20, then 40";
    EXPECT_EQ(made.experience->CurrentExp(), 0);
}

TEST_F(PlayerLevel, TiersAreFoundByLevelAndWriteTheirBenefits) {
    auto* tiers = SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(
        ResourcesPathProgression::BENEFIT_CONTAINER);
    auto* refill = SearchDataFromResourcesFolder::Get<FloatVariableSO>(
        ResourcesPathProgression::COOLDOWN_RESTORE_LIFE_TIME);
    auto* rate = SearchDataFromResourcesFolder::Get<FloatVariableSO>(
        ResourcesPathProgression::RATE_EXP_GAINED_LEVEL_RANK);
    struct Case {
        int level;
        const char* title;
        float refill;
        float rate;
    };
    // Levels 1 and 2 share a tier, 3 is the first level of the next, and 9 and 10 sit on either
    // side of a border.
    for (const Case& c :
         {Case{1, "rank_novice", 0.0f, 0.0f}, Case{2, "rank_novice", 0.0f, 0.0f},
          Case{3, "rank_apprentice", -120.0f, 0.0f}, Case{9, "rank_solver", -300.0f, 0.05f},
          Case{10, "rank_expert", -480.0f, 0.10f}, Case{250, "rank_master", -600.0f, 0.20f}}) {
        SCOPED_TRACE(c.level);
        // Search writes the benefits into these shared variables, so both are cleared for each
        // case; otherwise a tier that wrote nothing could pass on the values of the case before.
        refill->SetValue(0.0f);
        rate->SetValue(0.0f);
        const BenefitUserLevelUpData* tier = tiers->Search(c.level);
        ASSERT_NE(tier, nullptr);
        EXPECT_EQ(tier->title, c.title);
        EXPECT_FLOAT_EQ(refill->GetValue(), c.refill);
        EXPECT_FLOAT_EQ(rate->GetValue(), c.rate);
    }
    // 7 is a value that none of the tiers above writes, so finding it unchanged proves that the
    // fallback tier is returned without applying its benefit.
    refill->SetValue(7.0f);
    EXPECT_EQ(tiers->Search(0)->title, "rank_novice") << "outside every tier: the first";
    EXPECT_FLOAT_EQ(refill->GetValue(), 7.0f) << "and nothing written";
}

TEST_F(PlayerLevel, TheLevelUpPaysEachNewLevelOnce) {
    auto* tiers = SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(
        ResourcesPathProgression::BENEFIT_CONTAINER);
    auto* unlocks = SearchDataFromResourcesFolder::Get<UnlockedDataContainer>(
        ResourcesPathProgression::UNLOCKED_DATA_CONTAINER);
    // Level 2 (Novice): a hint. Level 3 (Apprentice): a hint and a life.
    const auto one = LevelUpPopup::CollectRewards(3, 1, unlocks, tiers);
    EXPECT_EQ(one.resources,
              (std::vector<ResourceData>{{"hint", ResourceId::Hint, 1}, {"life", ResourceId::Life, 1}}))
        << "the level held before (2) was paid when it was reached";
    EXPECT_EQ(one.unlockedKeys, std::vector<std::string>{"unlock_avatars_3"});
    // With two levels gained, levels 2 and 3 are both paid. Their hints are merged into one line
    // of 1 + 1 = 2, and the life of level 3 stays at 1.
    const auto two = LevelUpPopup::CollectRewards(3, 2, unlocks, tiers);
    EXPECT_EQ(two.resources,
              (std::vector<ResourceData>{{"hint", ResourceId::Hint, 2}, {"life", ResourceId::Life, 1}}));
}

}  // namespace
