// The journey map: how its packs number their nodes and which node is done,
// current or locked, as one table; and the map itself, built headless, on
// the current pack with the looks of its nodes and boxes.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "calendar/JourneyMapScreen.h"
#include "calendar/JourneyMapScreenBuilder.h"
#include "calendar/JourneyNodeItem.h"
#include "calendar/JourneyPackContainer.h"
#include "engine/ui/Label.h"
#include "frontend/FrontendFixture.h"
#include "play/JourneyGameMode.h"
#include "play/JourneyPlayPayload.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "ui/FrontEndBuilder.h"
#include "ui/GiftBoxObtainRewards.h"
#include "ui/UIScreenContainer.h"

namespace {

// Checks the numbering of the road, the state of each node and the bonus flags through a pack
// container, and the finished map through the objects of a headless scene. SetUp fetches the
// shared level variable and hands it to the container, so a Save in a test changes what the
// container answers from then on. Tests of the map itself save the level first and call ShowMap
// after it, then find nodes by their scene path. Play requests raised on the channel are gathered
// in a vector, which is how the effect of a tap is seen.
class JourneyMapTest : public FrontendFixture {
protected:
    void SetUp() override {
        FrontendFixture::SetUp();
        current = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(JourneyGameMode::LAST_LEVEL_JOURNEY);
        channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(JourneyGameMode::EVT_PLAY_JOURNEY_GAME);
        // The token gives the lambda an identity in the listener list. A payload that FromAny
        // cannot read is passed over, so the vector counts well-formed requests alone.
        channel->Subscribe({engine::NewListenerToken(), [this](const std::any& payload) {
                                if (auto request = JourneyPlayPayload::FromAny(payload)) requests.push_back(*request);
                            }});
        container.lastLevelJourney = current;
    }

    // The map alone on a canvas, shown once the first frames have run.
    JourneyMapScreen& ShowMap() {
        FrontEnd& front = FrontEndBuilder::BuildNavigation(canvas->Object());
        front.nav.screens->startScreenId = "";
        JourneyMapScreen& map = JourneyMapScreenBuilder::Build(canvas->Object(), front.nav, nullptr);
        FrontEndBuilder::BuildPopupLayer(canvas->Object(), front);
        Frames(2);
        front.nav.screens->Show("journey");
        // Half a second of frames runs after Show, so tests look at the map once it has had time
        // to appear.
        Seconds(0.5f);
        return map;
    }
    // Takes the 1-based level number, one more than the stored index: index 5 is node_6. Null
    // means that the scene has no such node, which is how a pack out of view is told from one in
    // view.
    JourneyNodeItem* Node(int level) {
        engine::SceneObject* object = scene->Find("journey/map/content/node_" + std::to_string(level));
        return object ? object->GetComponent<JourneyNodeItem>() : nullptr;
    }

    IntVariableSaveAndLoadData* current = nullptr;
    GameEventObjectDataTypeSO* channel = nullptr;
    JourneyPackContainer container;
    std::vector<JourneyPlayPayload> requests;
};

// Lies outside the places 0 to 2, so a table row can name the node above the top pack.
constexpr int EXTRA_NODE = -1;

TEST_F(JourneyMapTest, NodesAreNumberedFromTheBottomAndDoneCurrentOrLockedByTheCurrentLevel) {
    using Status = JourneyNodeStatus;
    struct Case {
        int current;  // the stored 0-based index
        int row;      // list row, 0 at the top
        int place;    // 0 = the pack's bottom place; EXTRA_NODE above the top pack
        int level;
        Status status;
    };
    // Level = (19 - row) * 3 + place + 1. Row 18, place 2 gives 3 + 2 + 1 = 6, the current level
    // at stored index 5; row 0, place 2 gives 57 + 2 + 1 = 60. A negative index counts as the
    // first level, and one past the end leaves every listed node done.
    const Case cases[] = {
        {0, 19, 0, 1, Status::Current},   {0, 19, 1, 2, Status::Locked},    {0, 19, 2, 3, Status::Locked},
        {5, 19, 2, 3, Status::Done},      {5, 18, 1, 5, Status::Done},      {5, 18, 2, 6, Status::Current},
        {5, 17, 0, 7, Status::Locked},    {5, 0, 2, 60, Status::Locked},    {59, 0, 2, 60, Status::Current},
        {60, 0, 2, 60, Status::Done},     {60, 0, EXTRA_NODE, 61, Status::Current},
        {61, 0, EXTRA_NODE, 61, Status::Done}, {61, 19, 0, 1, Status::Done},
        {-4, 19, 0, 1, Status::Current},  {99, 0, EXTRA_NODE, 61, Status::Done},
    };
    // Twenty packs of three and the one node above them. The levels in the table hold for this
    // length only, so the test stops here if the road has another.
    const int total = container.Road().TotalNodes();
    ASSERT_EQ(total, 61);
    for (const Case& c : cases) {
        current->Save(c.current);
        // Positions run from the top and node indices from the bottom. The extra node has position
        // 0, which NodeIndexOf turns into index 60 of 61, level 61.
        const int position = c.place == EXTRA_NODE ? 0 : JourneyPackContainer::PositionOf(c.row, c.place, 3);
        const int nodeIndex = JourneyPackContainer::NodeIndexOf(position, total);
        EXPECT_EQ(nodeIndex + 1, c.level) << "row " << c.row << ", place " << c.place;
        EXPECT_EQ(container.StatusOf(nodeIndex), c.status) << "level " << c.level << " at current " << c.current;
    }
}

TEST_F(JourneyMapTest, TheMapScrollsToThePackOfTheCurrentLevelAndStaysOnTheList) {
    struct Case {
        int current;
        int row;
    };
    // Index 5 lies in pack 5 / 3 = 1 from the bottom, so in row 19 - 1 = 18. Index 60 belongs to
    // no pack and shares row 0 with the top one; 61 and 500 are held there too, and -4 is held to
    // row 19.
    for (const Case& c : {Case{0, 19}, Case{5, 18}, Case{59, 0}, Case{60, 0}, Case{61, 0}, Case{-4, 19},
                          Case{500, 0}}) {
        current->Save(c.current);
        EXPECT_EQ(container.GetValue(), c.row) << "current " << c.current;
    }
    EXPECT_EQ(container.GetItems().size(), 20u);
    EXPECT_TRUE(container.Road().IsBonusLevel(6));
    EXPECT_FALSE(container.Road().IsBonusLevel(61));
}

TEST_F(JourneyMapTest, ResetJourneyClearsEveryBonusFlag) {
    for (int i : {0, 2, 60}) JourneyRoad::MarkBonusObtained(i);
    container.ResetJourney();
    for (int i = 0; i <= 60; ++i) EXPECT_FALSE(JourneyRoad::IsBonusObtained(i)) << i;
    // The default of -1 tells a flag written as 0 from a key that was deleted: a missing key would
    // read as -1 here.
    EXPECT_EQ(store.GetInt(JourneyRoad::BonusFlagKey(60), -1), 0);
}

TEST_F(JourneyMapTest, TheMapOpensOnTheCurrentNodeWithTheLooksOfItsNeighbours) {
    current->Save(5);
    // Bonus flags go by 0-based index, so this is the box of level 3. Level 6 keeps its box shut,
    // as its flag is not set.
    JourneyRoad::MarkBonusObtained(2);
    ShowMap();
    JourneyNodeItem* six = Node(6);
    JourneyNodeItem* three = Node(3);
    JourneyNodeItem* seven = Node(7);
    ASSERT_TRUE(six && three && seven) << "the current pack and its neighbours are in view";
    EXPECT_TRUE(six->isCurrent && six->isLevelBonus);
    EXPECT_TRUE(six->highLightObj->ActiveSelf() && six->levelText->Object().ActiveSelf());
    EXPECT_TRUE(six->levelBonusObj->ActiveSelf() && !six->levelNormalObj->ActiveSelf());
    EXPECT_FALSE(six->giftBoxObtainRewards->IsOpened());
    EXPECT_TRUE(three->completeObj->ActiveSelf() && !three->levelText->Object().ActiveSelf());
    EXPECT_TRUE(three->giftBoxObtainRewards->IsOpened());
    EXPECT_TRUE(seven->isLocked && seven->lockedObj->ActiveSelf() && !seven->levelText->Object().ActiveSelf());
    EXPECT_EQ(Node(40), nullptr) << "packs out of view hold no nodes";
}

TEST_F(JourneyMapTest, OnlyTheCurrentNodePlaysAndOnlyOnceUntilItIsSetUpAgain) {
    current->Save(4);
    JourneyMapScreen& map = ShowMap();
    ASSERT_TRUE(Node(5) && Node(4) && Node(6));
    canvas->TapObject(Node(4)->Object());
    canvas->TapObject(Node(6)->Object());
    EXPECT_TRUE(requests.empty()) << "done and locked nodes start nothing";
    canvas->TapObject(Node(5)->Object());
    // The second tap comes with no refresh in between and must add no request, because the first
    // one used up the node.
    canvas->TapObject(Node(5)->Object());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].levelNumber, 5);
    EXPECT_FALSE(requests[0].isLevelBonus);
    map.RefreshMap();
    canvas->TapObject(Node(5)->Object());
    EXPECT_EQ(requests.size(), 2u) << "a rebuilt map plays again";
}

TEST_F(JourneyMapTest, TheEndOfTheRoadIsSaidOnTheMap) {
    // One past the last index, 60: every level has been won and no node is current.
    current->Save(61);
    JourneyMapScreen& map = ShowMap();
    ASSERT_NE(Node(61), nullptr) << "the map opens on the top pack";
    EXPECT_TRUE(Node(61)->completeObj->ActiveSelf());
    EXPECT_TRUE(map.everyLevelDone->ActiveSelf());
    EXPECT_EQ(map.progressText->text, "61 / 61");
}

TEST_F(JourneyMapTest, AStoredIndexBelowTheRoadOpensOnTheFirstLevelWithOneLogLine) {
    current->Save(-4);
    JourneyMapScreen& map = ShowMap();
    ASSERT_NE(Node(1), nullptr);
    EXPECT_TRUE(Node(1)->isCurrent);
    EXPECT_FALSE(map.everyLevelDone->ActiveSelf());
    // The count is exact, so a line for each node or each frame would fail here.
    EXPECT_EQ(CountLogged("is outside the road"), 1u);
    EXPECT_EQ(current->GetValue(), -4) << "the store keeps its value until the next win";
}

}  // namespace
