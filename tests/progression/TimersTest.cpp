// The frame-driven countdown, the paused-app timer, the stored date and the
// tick counts the period timer keeps.
#include <gtest/gtest.h>

#include "ProgressionTestSupport.h"
#include "engine/core/Scene.h"
#include "progression/CountdownTimer.h"
#include "progression/CountdownTimerAppPaused.h"
#include "progression/DateTimeData.h"
#include "progression/DateTimeTicks.h"
#include "progression/EventTimer.h"

namespace {

using namespace std::chrono_literals;
using progressiontest::At;
using progressiontest::SessionFixture;

class Timers : public SessionFixture {};

TEST_F(Timers, CountdownCountsOnlyAfterAStartAndEndsOnceAtItsLimit) {
    auto& timer = scene->Root().AddChild("clock").AddComponent<CountdownTimer>();
    int ends = 0;
    // Elapsed time is never negative here, so -1 means that no tick has arrived yet.
    float lastTick = -1.0f;
    timer.onCountdownEnd.Bind([&] { ++ends; });
    timer.onCountdownTick.Bind([&](float elapsed) { lastTick = elapsed; });
    // The second argument is the length of a frame. Four frames pass without a tick because the
    // timer has not been started.
    loop->RunSeconds(1.0f, 0.25f);
    EXPECT_EQ(lastTick, -1.0f);

    timer.enabledTimeLimit = true;
    // This start takes a limit of its own, and the limit counts only with the flag above switched
    // on.
    timer.StartCountdownWithTimerLimitCustom(1.0f);
    loop->RunSeconds(0.5f, 0.25f);
    timer.Paused();
    // Time spent paused is not added. The elapsed time stays at 0.5, so another 0.5 is needed
    // after the resume.
    loop->RunSeconds(5.0f, 0.25f);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 0.5f);
    timer.Resume();
    // Runs well past the limit on purpose: the elapsed time and the last tick stop at 1.0 instead
    // of overshooting, and the frames that follow do not end the timer again.
    loop->RunSeconds(2.0f, 0.25f);

    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 1.0f);
    EXPECT_FLOAT_EQ(lastTick, 1.0f);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(Timers, CountdownWithoutALimitNeverEndsAndContinuesFromItsStart) {
    auto& timer = scene->Root().AddChild("clock").AddComponent<CountdownTimer>();
    int ends = 0;
    timer.onCountdownEnd.Bind([&] { ++ends; });
    // The argument is the elapsed time to start from, not a limit: 100 + 20 gives 120.
    timer.StartCountdownTimer(100.0f);
    loop->RunSeconds(20.0f, 0.5f);
    EXPECT_EQ(ends, 0);
    EXPECT_FLOAT_EQ(timer.GetElapsedTime(), 120.0f);
}

TEST_F(Timers, TheGameClockDoesNotDriftInALongGame) {
    auto& timer = scene->Root().AddChild("clock").AddComponent<CountdownTimer>();
    // At 100000 neighbouring floats are 1/128 s apart. A frame of 1/60 s added to a float would
    // round to 2/128 s, and 3600 frames would give 56.25 s instead of 60. The sum must therefore
    // be kept in a wider type and read through GetElapsedSeconds.
    timer.StartCountdownTimer(100000.0f);  // a game of more than a day of play
    loop->RunSeconds(60.0f, 1.0f / 60.0f);
    EXPECT_NEAR(timer.GetElapsedSeconds(), 100060.0, 1e-3);
}

struct AwayCase {
    std::vector<int> pausesSeconds;  // one pause and resume each
    int ends;
};

class PausedApp : public Timers, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(PausedApp, EndsWhenOneAbsenceReachesTheLimit) {
    auto& timer = scene->Root().AddChild("away").AddComponent<CountdownTimerAppPaused>();
    timer.timeLimit = 10.0f;
    int ends = 0;
    timer.onCountdownEnd.Bind([&] { ++ends; });
    timer.StartCountdownTimer();
    for (int seconds : GetParam().pausesSeconds) {
        // The seconds run between Pause and Resume stand for the absence, and its length is judged
        // when the app comes back or while it is away, never from the frames played afterwards.
        loop->Pause();
        loop->RunSeconds(static_cast<float>(seconds), 1.0f);
        loop->Resume();
        loop->RunSeconds(30.0f, 1.0f);  // playing in between never counts
    }
    EXPECT_EQ(ends, GetParam().ends);
    // The timer stays armed after absences that were too short and is disarmed by the one that
    // ends it.
    EXPECT_EQ(timer.IsArmed(), GetParam().ends == 0);
}

// An absence of exactly 10 s already ends the timer. Absences are not added up: 5 and 6 make 11
// together, but neither reaches the limit alone.
INSTANTIATE_TEST_SUITE_P(Absences, PausedApp,
                         ::testing::Values(AwayCase{{5}, 0}, AwayCase{{10}, 1}, AwayCase{{5, 6}, 0},
                                           AwayCase{{3, 12, 40}, 1}));  // disarmed after the first end

TEST_F(Timers, PausedAppTimerDoesNothingUnlessArmed) {
    auto& timer = scene->Root().AddChild("away").AddComponent<CountdownTimerAppPaused>();
    int ends = 0;
    timer.onCountdownEnd.Bind([&] { ++ends; });
    // The timer was never started, so even a minute away must not raise the end.
    loop->Pause();
    loop->RunSeconds(60.0f, 1.0f);
    loop->Resume();
    EXPECT_EQ(ends, 0);
}

TEST_F(Timers, StoredDateRoundTripsAndLoadsTheFallbackWhenNothingOrNonsenseIsStored) {
    const auto fallback = At(2025, 3, 7, 9, 30);
    DateTimeData date;
    date.LoadDateTime("Explore_datetime", fallback);
    EXPECT_EQ(date.GetDateTime(), fallback);
    EXPECT_FALSE(store.HasKey("Explore_datetime"));

    // Setting the date changes only the object; SavData writes it, under the key given to the load
    // above.
    date.SetDateTime(At(2024, 12, 24, 18, 5));
    date.SavData();
    EXPECT_EQ(
        store.GetString("Explore_datetime", ""),
        R"({"keySavePrefix":"Explore_datetime","day":24,"month":12,"year":2024,"hour":18,"minute":5,"second":0})");
    DateTimeData read;
    read.LoadDateTime("Explore_datetime", fallback);
    EXPECT_EQ(read.GetDateTime(), At(2024, 12, 24, 18, 5));

    // Text that does not parse, a date that is not in the calendar (31 February) and JSON that is
    // not an object all lead to the fallback.
    for (const char* bad : {"{not json", R"({"day":31,"month":2,"year":2025})", "[]"}) {
        store.SetString("Explore_datetime", bad);
        DateTimeData broken;
        broken.keySavePrefix = "Explore_datetime";
        broken.LoadDateTime("", fallback);
        EXPECT_EQ(broken.GetDateTime(), fallback) << bad;
        EXPECT_EQ(store.GetString("Explore_datetime", ""), bad) << "loading never saves";
    }
    EXPECT_TRUE(Logged("The date under \"Explore_datetime\" cannot be read"));

    date.ClearDateTimePrefix();
    EXPECT_EQ(store.GetString("Explore_datetime", "x"), "");
}

TEST(DateTimeTicksTest, TicksCountFromYearOneInTenthsOfAMicrosecond) {
    const auto newYear = progressiontest::At(2025, 1, 1, 0, 0);
    // 1 January 2025 is 739251 days after 1 January of year 1, and each day has 864000000000
    // ticks.
    EXPECT_EQ(DateTimeTicks::ToTicks(newYear), 638712864000000000);
    EXPECT_EQ(DateTimeTicks::Parse("638712864000000000"), newYear);
    EXPECT_EQ(DateTimeTicks::FromTicks(DateTimeTicks::UNIX_EPOCH_TICKS), engine::WallTime{});
    // Parse wants digits only and the whole text: a leading space, a trailing letter or a sign is
    // refused. The twenty-digit number does not fit 64 bits, and the last one is the first tick of
    // the year 10000, just past the range.
    for (const char* bad : {"", " 1", "12a", "-5", "99999999999999999999", "3155378976000000000"})
        EXPECT_FALSE(DateTimeTicks::Parse(bad).has_value()) << bad;
}

TEST(EventTimerTextTest, RemainingTimeShowsDaysFromADayOn) {
    EXPECT_EQ(EventTimer::FormatRemaining(59s), "00:00:59");
    EXPECT_EQ(EventTimer::FormatRemaining(3661s), "01:01:01");
    // From a day on the fields become days, hours and minutes, and the seconds are dropped: 25 h
    // and 30 s show as 1 day, 1 hour and 0 minutes.
    EXPECT_EQ(EventTimer::FormatRemaining(24h + 1h + 30s), "01D:01:00");
    // A time already past shows as zero, never with a minus sign.
    EXPECT_EQ(EventTimer::FormatRemaining(-5s), "00:00:00");
}

}  // namespace
