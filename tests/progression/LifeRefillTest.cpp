// Lives refill over wall-clock time, also while the app is closed: the tests
// play a session, quit, let the clock move on and start the game again.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "progression/DateTimeTicks.h"
#include "progression/EventTimer.h"
#include "progression/LifeResource.h"
#include "progression/ProgressionSceneBuilder.h"

namespace {

using namespace std::chrono_literals;
using progressiontest::SessionFixture;

class LifeRefill : public SessionFixture {
protected:
    ProgressionObjects Build() {
        auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
        loop->RunSeconds(0.1f);  // the first display and the cap check
        return made;
    }
    // Starts from five full lives and takes them one at a time: the first loss starts the refill
    // period and later ones leave it alone. The objects belong to the session built here, so a
    // test that goes on after a restart has to call Build again.
    void SpendLives(int count) {
        auto made = Build();
        for (int i = 0; i < count; ++i) made.lives->UpdateResource(-1);
        loop->RunFrames(2);
    }
};

// A period is 30 minutes. The lives afterwards are livesLeft plus the whole periods in away, at
// most 5; carried is the remainder while the refill still runs, and is not checked once the lives
// are full.
struct AwayCase {
    int livesLeft;
    std::chrono::minutes away;
    int livesAfter;
    bool refillRunning;
    std::chrono::minutes carried;  // of the next period, already gone by
};

class LifeRefillAcrossRestart : public LifeRefill, public ::testing::WithParamInterface<AwayCase> {};

// With 1 life left and 75 minutes away, two whole periods give 3 lives and 15 minutes remain, so
// the running period must have begun 15 minutes before now.
TEST_P(LifeRefillAcrossRestart, AddsTheWholePeriodsMissedAtTheFirstFrameAndCarriesTheRest) {
    const AwayCase c = GetParam();
    SpendLives(5 - c.livesLeft);

    Restart(c.away);
    auto made = Build();

    EXPECT_EQ(made.lives->GetResourceValue(), c.livesAfter);
    EXPECT_EQ(made.lifeRefill->IsEventPlaying(), c.refillRunning);
    if (c.refillRunning) {
        EXPECT_EQ(made.lifeRefill->BeginEventTime(), clock.Now() - c.carried);
        // The moved begin must be stored too, in ticks; otherwise another quit would count the
        // same periods a second time.
        EXPECT_EQ(store.GetString(EventTimer::DEFAULT_KEY, ""),
                  std::to_string(DateTimeTicks::ToTicks(clock.Now() - c.carried)));
    }
}

// 29 and 30 minutes sit on either side of the boundary: exactly one period already gives a life.
// 600 minutes hold 20 periods, but four lives are enough to reach the cap.
INSTANTIATE_TEST_SUITE_P(
    Away, LifeRefillAcrossRestart,
    ::testing::Values(AwayCase{3, 75min, 5, false, 0min},   // two whole periods fill up
                      AwayCase{3, 44min, 4, true, 14min},   // one life, 14 minutes towards the next
                      AwayCase{3, 45min, 4, true, 15min},   // one and a half periods are one life
                      AwayCase{4, 29min, 4, true, 29min},   // not yet a period
                      AwayCase{4, 30min, 5, false, 0min},   //
                      AwayCase{1, 75min, 3, true, 15min},   //
                      AwayCase{1, 600min, 5, false, 0min}));  // never past the cap

TEST_F(LifeRefill, TheCarriedMinutesBringTheNextLifeSooner) {
    SpendLives(3);
    Restart(44min);
    auto made = Build();
    EXPECT_EQ(made.lives->GetResourceValue(), 3);
    // Advance takes seconds. The 14 minutes carried from the restart plus these 16 make exactly
    // one period, so the next one begins at this very moment with nothing left over.
    clock.Advance(16 * 60);  // 44 + 16 minutes: two whole periods since the first life went
    loop->RunFrames(1);
    EXPECT_EQ(made.lives->GetResourceValue(), 4);
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), clock.Now());
}

TEST_F(LifeRefill, FirstLifeSpentStartsTheCountdownAndFullShowsTheFullText) {
    // Builds directly instead of through Build, because the labels must be attached before the
    // first frames write their text.
    auto made = ProgressionSceneBuilder::Build(scene->Root(), nullptr);
    auto& countdown = scene->Root().AddChild("countdown").AddComponent<engine::Label>();
    auto& amount = scene->Root().AddChild("amount").AddComponent<engine::Label>();
    made.lives->restoreTimeText.push_back(&countdown);
    made.lives->AddResourceTextElement(&amount);
    loop->RunSeconds(0.1f);
    EXPECT_EQ(countdown.text, "Full");
    EXPECT_FALSE(made.lifeRefill->IsEventPlaying());

    made.lives->UpdateResource(-1);
    clock.Advance(5 * 60 + 20);
    loop->RunFrames(1);
    EXPECT_EQ(amount.text, "4");
    EXPECT_TRUE(made.lifeRefill->IsEventPlaying());
    // 30:00 minus the 5:20 gone by leaves 24:40.
    EXPECT_EQ(countdown.text, "24:40");

    // A second life lost keeps the running period.
    const auto begin = made.lifeRefill->BeginEventTime();
    made.lives->UpdateResource(-1);
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), begin);

    made.lives->UpdateResource(2);
    loop->RunFrames(1);
    EXPECT_EQ(countdown.text, "Full");
    EXPECT_FALSE(made.lifeRefill->IsEventPlaying());
}

// With 4 lives, 3 more would make 7. The listener hears the full 3 although a single life fits,
// and the value is back at 5 without a frame having run.
TEST_F(LifeRefill, LivesBeyondTheCapAreAnnouncedInFullThenClamped) {
    auto made = Build();
    made.lives->UpdateResource(-1);
    int announced = 0;
    made.lives->onResourceIncreased.Bind([&](int change) { announced = change; });

    made.lives->UpdateResource(3);

    EXPECT_EQ(announced, 3);
    EXPECT_EQ(made.lives->GetResourceValue(), 5);
    EXPECT_EQ(made.lives->IntValueCondtion(), 5);
}

TEST_F(LifeRefill, TwoLivesLostAtOnceRefillWhileTheAppIsPausedInThePocket) {
    auto made = Build();
    made.lives->UpdateResource(-2);
    EXPECT_TRUE(made.lifeRefill->IsEventPlaying());
    loop->Pause();
    // 31 minutes cover a whole period, yet the lives stay at 3 because the refill is worked out in
    // a running frame. The first frame after Resume adds the missed life, and the refill goes on
    // since 4 is still below the cap.
    loop->RunSeconds(31 * 60, 1.0f);  // paused frames move only the clock
    EXPECT_EQ(made.lives->GetResourceValue(), 3);
    loop->Resume();
    loop->RunFrames(1);
    EXPECT_EQ(made.lives->GetResourceValue(), 4);
    EXPECT_TRUE(made.lifeRefill->IsEventPlaying());
}

TEST_F(LifeRefill, UnreadableOrFuturePeriodBeginsStartAgainNowAndKeepTheLives) {
    SpendLives(2);
    // Written after the lives are spent, to replace the begin stored by that session, and before
    // the restart, so that the next session reads it.
    store.SetString(EventTimer::DEFAULT_KEY, "yesterday");
    Restart(10min);
    auto made = Build();
    EXPECT_TRUE(Logged("\"key_event_timer\" is \"yesterday\", not a tick count"));
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), clock.Now());
    EXPECT_EQ(store.GetString(EventTimer::DEFAULT_KEY, ""),
              std::to_string(DateTimeTicks::ToTicks(clock.Now())));
    EXPECT_EQ(made.lives->GetResourceValue(), 3);

}

// The period's begin is kept while it lies ahead of the clock. Were it moved to the earlier time,
// setting the clock right again would look like more than 12 hours away, or 24 periods, and fill
// up the lives.
TEST_F(LifeRefill, AClockSetBackNeitherRestartsThePeriodNorGivesLivesWhenItGoesForwardAgain) {
    auto made = Build();
    made.lives->UpdateResource(-2);
    clock.Advance(20 * 60);
    loop->RunFrames(1);
    const auto begin = made.lifeRefill->BeginEventTime();

    clock.Set(clock.Now() - 12h);
    loop->RunFrames(3);
    EXPECT_TRUE(Logged("the clock went back"));
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), begin);
    EXPECT_EQ(made.lives->GetResourceValue(), 3);

    // Back to the right time, and five more minutes: 25 minutes of the period.
    clock.Set(clock.Now() + 12h + 5min);
    loop->RunFrames(1);
    EXPECT_EQ(made.lives->GetResourceValue(), 3);
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), begin);
    // These 5 minutes complete the 25 already counted, so the life comes exactly 30 minutes after
    // the original begin.
    clock.Advance(5 * 60);
    loop->RunFrames(1);
    EXPECT_EQ(made.lives->GetResourceValue(), 4);
}

// After the restart the stored begin is still 47 hours and 59 minutes ahead, past the one-day
// limit, so it is replaced by the present time. Kept, it would hold back the next life for over
// two days. The begin in the test above was less than 12 hours ahead and stayed.
TEST_F(LifeRefill, APeriodBeginMoreThanADayAheadIsNotTrusted) {
    SpendLives(2);
    store.SetString(EventTimer::DEFAULT_KEY, std::to_string(DateTimeTicks::ToTicks(clock.Now() + 48h)));
    Restart(1min);
    auto made = Build();
    EXPECT_TRUE(Logged("more than a day ahead of the clock"));
    EXPECT_EQ(made.lifeRefill->BeginEventTime(), clock.Now());
}

}  // namespace
