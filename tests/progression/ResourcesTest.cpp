// Hint boosters, the registry and stored amounts that cannot be right.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "progression/BoosterResource.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/LifeResource.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

using progressiontest::SessionFixture;

class Resources : public SessionFixture {
protected:
    // Stored amounts are read during the build, so a test seeds the store first. The frames run
    // here come before any check.
    ProgressionObjects Build() {
        auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
        loop->RunSeconds(0.1f);
        return made;
    }
    // Keeps every value the event carries, so a test can check both how often it was raised and
    // with what amount. It is subscribed by pointer and has to live as long as events may come.
    struct EmptyListener {
        std::vector<int> raised;
        void OnEmpty(int amount) { raised.push_back(amount); }
    };
};

TEST_F(Resources, TheLastHintSpentShowsPlusAndTheNextAskTellsThePlayer) {
    store.SetInt("resource_hint_booster", 1);
    auto made = Build();
    auto& badge = scene->Root().AddChild("badge").AddComponent<engine::Label>();
    made.hints->AddResourceTextElement(&badge);
    // Adding the label fills it at once; no update of the amount is needed first.
    EXPECT_EQ(badge.text, "1");
    int failed = 0;
    made.hints->onPurchaseFailed.Bind([&] { ++failed; });
    EmptyListener listener;
    auto* empty = SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(
        ResourcesPathProgression::EVT_HINT_BOOSTER_EMPTY);
    empty->Subscribe({&listener, &EmptyListener::OnEmpty});

    // Spending the last hint is a success: the amount goes from 1 to 0, the label turns to a plus,
    // and the failure hook stays quiet.
    EXPECT_TRUE(made.hints->UseBooster());
    EXPECT_EQ(made.hints->GetResourceValue(), 0);
    EXPECT_EQ(store.GetInt("resource_hint_booster", -1), 0);
    EXPECT_EQ(badge.text, "+");
    EXPECT_EQ(failed, 0);

    // The check is not a silent query. With nothing left it reports the failure itself, and the
    // refused use reports it again, hence two failures and two events, each carrying the amount 0.
    EXPECT_FALSE(made.hints->BoolValueCondtion());
    EXPECT_FALSE(made.hints->UseBooster());
    EXPECT_EQ(made.hints->GetResourceValue(), 0);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(listener.raised, (std::vector<int>{0, 0}));
}

TEST_F(Resources, EveryUpdateReachesHooksAndSubscribersWithTheSignedChange) {
    auto made = Build();
    std::vector<std::string> seen;
    made.hints->onResourceIncreased.Bind([&](int n) { seen.push_back("up " + std::to_string(n)); });
    made.hints->onResourceDecreased.Bind([&](int n) { seen.push_back("down " + std::to_string(n)); });
    // The hooks capture the local list by reference, so it must stay alive while they can be
    // called.
    made.hints->onUpdateResourceExtened.Bind(
        [&](int n) { seen.push_back("extended " + std::to_string(n)); });

    made.hints->UpdateResource(10);
    made.hints->UpdateResource(0);

    // A change of 0 counts as a decrease, since only the 10 goes to the increase hook. For each
    // update the hook for the direction runs before the general one.
    EXPECT_EQ(seen, (std::vector<std::string>{"up 10", "extended 10", "down 0", "extended 0"}));
    EXPECT_EQ(made.hints->GetResourceValue(), 13) << "three to start with, ten added";
}

TEST_F(Resources, RegistryKeepsTheFirstAndForgetsResourcesThatGo) {
    auto made = Build();
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Hint), made.hints);
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Life), made.lives);
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Exp_Gained), made.experience);

    auto& second = scene->Root().AddChild("second").AddComponent<BoosterResource>();
    // The id and the registry have to be set before Initialise, because that is where the
    // component registers itself.
    second.resourceId = ResourceId::Hint;
    second.resourceFactory = made.factory;
    second.Initialise();
    EXPECT_TRUE(Logged("Resource Id Exits Hint"));
    // The later resource with the same id is refused with a log line and does not replace the
    // first.
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Hint), made.hints);

    // The refused one going away leaves the registered one in place.
    second.Object().Destroy();
    // The checks wait one frame after Destroy so that the removal has been carried out.
    loop->RunFrames(1);
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Hint), made.hints);

    made.hints->Object().Destroy();
    loop->RunFrames(1);
    // Once its resource has gone, the registry answers null instead of keeping a pointer to a
    // destroyed component. Callers have to expect null for an id that is not registered.
    EXPECT_EQ(made.factory->SearchResource(ResourceId::Hint), nullptr);
    EXPECT_TRUE(Logged("Resource Id Not Found Hint"));
    EXPECT_EQ(made.factory->SearchResource(ResourceId::None), nullptr);
    EXPECT_TRUE(Logged("Resource Id Not Found None"));
}

TEST_F(Resources, AStoredAmountPlayCannotGiveIsResetAndTheRestIsKept) {
    // Three keys are seeded together, one negative, one valid and one of the wrong type, to show
    // that a bad amount does not disturb its neighbours.
    store.SetInt("resource_hint_booster", -4);
    store.SetInt("resource_life", 2);
    store.SetString("resource_exp_gained", "lots");  // another type: the store gives the default
    auto made = Build();

    EXPECT_TRUE(Logged("\"resource_hint_booster\" holds -4, outside 0..2147483647; using 0"));
    EXPECT_EQ(made.hints->GetResourceValue(), 0);
    // The correction is stored as well, so the next start reads 0 and not -4.
    EXPECT_EQ(store.GetInt("resource_hint_booster", -1), 0);
    EXPECT_EQ(made.lives->GetResourceValue(), 2);
    EXPECT_EQ(made.experience->Level(), 1) << "an unreadable old experience starts the player at level 1";
    EXPECT_EQ(made.experience->CurrentExp(), 0);
}

}  // namespace
