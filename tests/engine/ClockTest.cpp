// Clocks and local dates.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"

namespace {

using engine::LocalDate;
using engine::WallTime;

// Checks the conversions between local dates and wall time, and the clocks that give that time.
// Each text of the table goes through ParseLocalDate and, if accepted, back through ToLocalDate,
// where its fields are compared. The other tests cover dates that overflow, fractions of a second
// that add up, and clocks that follow the machine.
struct ParseCase {
    const char* text;
    bool ok;
    LocalDate expected;
};

class ParseLocalDate : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLocalDate, AcceptsOnlyTheTwoFormsAndRealDates) {
    WallTime parsed{};
    const bool ok = engine::ParseLocalDate(GetParam().text, parsed);
    ASSERT_EQ(ok, GetParam().ok) << GetParam().text;
    // A rejected text has no date to compare, and its expected value is only a filler.
    if (!ok) return;
    const LocalDate got = engine::ToLocalDate(parsed);
    const LocalDate& want = GetParam().expected;
    EXPECT_EQ(got.year, want.year);
    EXPECT_EQ(got.month, want.month);
    EXPECT_EQ(got.day, want.day);
    EXPECT_EQ(got.hour, want.hour);
    EXPECT_EQ(got.minute, want.minute);
    // Neither accepted form carries seconds, so they must come out as 0.
    EXPECT_EQ(got.second, 0);
}

// 1900 divides by 100 but not by 400 and has no 29 February, while 2000 has one. Hour 24 and
// minute 60 are refused rather than carried over.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLocalDate,
    ::testing::Values(ParseCase{"2024-03-15", true, {2024, 3, 15, 0, 0, 0}},
                      ParseCase{"2024-03-15T08:30", true, {2024, 3, 15, 8, 30, 0}},
                      ParseCase{"2024-02-29", true, {2024, 2, 29, 0, 0, 0}},
                      ParseCase{"2000-02-29", true, {2000, 2, 29, 0, 0, 0}},
                      ParseCase{"1999-12-31T23:59", true, {1999, 12, 31, 23, 59, 0}},
                      ParseCase{"2023-02-29", false, {}}, ParseCase{"1900-02-29", false, {}},
                      ParseCase{"2024-04-31", false, {}}, ParseCase{"2024-13-01", false, {}},
                      ParseCase{"2024-00-10", false, {}}, ParseCase{"2024-01-00", false, {}},
                      ParseCase{"2024-01-01T24:00", false, {}}, ParseCase{"2024-01-01T12:60", false, {}},
                      ParseCase{"2024-01-01 12:00", false, {}}, ParseCase{"2024-01-01T12:00:00", false, {}},
                      ParseCase{"2024-1-01", false, {}}, ParseCase{"24-01-01", false, {}},
                      ParseCase{"2024/01/01", false, {}}, ParseCase{"2024-01-0a", false, {}},
                      ParseCase{" 2024-01-01", false, {}}, ParseCase{"", false, {}}));

TEST(LocalDate, RoundTripsAndRollsOver) {
    const LocalDate date{2024, 12, 31, 23, 59, 58};
    const LocalDate back = engine::ToLocalDate(engine::FromLocalDate(date));
    EXPECT_EQ(back.year, 2024);
    EXPECT_EQ(back.second, 58);
    // Unlike the parser, FromLocalDate carries over: month 13 of 2024 becomes January 2025.
    const LocalDate next = engine::ToLocalDate(engine::FromLocalDate({2024, 13, 1, 0, 0, 0}));
    EXPECT_EQ(next.year, 2025);
    EXPECT_EQ(next.month, 1);
    // Day 0 is the day before the 1st, here 29 February of a leap year.
    const LocalDate dayZero = engine::ToLocalDate(engine::FromLocalDate({2024, 3, 0, 0, 0, 0}));
    EXPECT_EQ(dayZero.month, 2);
    EXPECT_EQ(dayZero.day, 29);
}

TEST(ManualClock, AdvancesWithFractionsOfSeconds) {
    WallTime start{};
    ASSERT_TRUE(engine::ParseLocalDate("2024-01-01T23:59", start));
    engine::ManualClock clock(start);
    // Now moves in whole seconds, so 59/60 s does not show yet. The sixtieth step must complete
    // the second although 1/60 has no exact double.
    for (int i = 0; i < 59; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), start + std::chrono::seconds(1));
    // From 23:59:01, 59 seconds lead to midnight and so to 2 January.
    clock.Advance(59.0);
    EXPECT_EQ(engine::ToLocalDate(clock.Now()).day, 2);
    clock.Set(start);
    EXPECT_EQ(clock.Now(), start);
}

TEST(SystemClock, IsNearTheMachineTime) {
    engine::SystemClock clock;
    const WallTime a = clock.Now();
    const LocalDate date = engine::ToLocalDate(a);
    EXPECT_GE(date.year, 2020);
    engine::OffsetClock offset(a);
    // The offset clock starts from the given time; two seconds leave room for a slow run.
    EXPECT_LE(offset.Now() - a, std::chrono::seconds(2));
}

}  // namespace
