// The month grid's rules on plain values: layouts, the default day, locked
// days, browsing bounds, gift milestones, trophy pages and short names.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/CalendarDay.h"
#include "calendar/CalendarMonthLayout.h"
#include "calendar/DailyChallengeKeys.h"
#include "calendar/MonthProgress.h"
#include "calendar/TrophyRoomPages.h"
#include "util/StringUtility.h"

namespace {

using Layout = CalendarMonthLayout;

// Day numbers start at 1 and are stored at index day - 1, so each day passed in must lie in
// 1..count.
std::vector<bool> WonDays(int count, std::vector<int> won) {
    std::vector<bool> days(static_cast<std::size_t>(count), false);
    for (int day : won) days[static_cast<std::size_t>(day - 1)] = true;
    return days;
}

// Marks days 1 to last, which must not exceed count; a last of 0 leaves every day open.
std::vector<bool> AllWonUpTo(int count, int last) {
    std::vector<bool> days(static_cast<std::size_t>(count), false);
    for (int day = 1; day <= last; ++day) days[static_cast<std::size_t>(day - 1)] = true;
    return days;
}

TEST(CalendarRules, MonthLayoutsDefaultDaysLockedDaysAndBrowsing) {
    // Where day 1 and the last day sit among the 42 places (weeks from Sunday).
    struct LayoutCase {
        int year, month, first, last;
    };
    // A day's place is the weekday of day 1, with Sunday as 0, plus the day minus 1. March 2025
    // starts on a Saturday, so day 31 sits at 6 + 30 = 36.
    for (const LayoutCase c : {LayoutCase{2025, 6, 0, 29},     // June 2025 starts on a Sunday
                               LayoutCase{2025, 3, 6, 36},     // 31 days from a Saturday: 6..36
                               LayoutCase{2024, 2, 4, 32},     // leap February from a Thursday
                               LayoutCase{2026, 2, 0, 27},     // 28 days from a Sunday: four rows
                               LayoutCase{2026, 8, 6, 36}}) {  // August 2026 from a Saturday
        const Layout layout = Layout::Of(c.year, c.month);
        EXPECT_EQ(layout.PositionOf(1), c.first) << c.year << "-" << c.month;
        EXPECT_EQ(layout.PositionOf(layout.DayCount()), c.last) << c.year << "-" << c.month;
        EXPECT_EQ(layout.DayAt(c.first), 1);
        // Places outside the month answer 0. For a month that starts on Sunday this asks for place
        // -1, so a negative place must be accepted too.
        EXPECT_EQ(layout.DayAt(c.first - 1), 0);
        EXPECT_EQ(layout.DayAt(c.last + 1), 0);
        EXPECT_LT(c.last, Layout::totalDate);
    }

    // A fixed date instead of the clock, so the expected days hold whenever the test runs.
    const CalendarDay today{2025, 3, 14};
    struct DefaultCase {
        const char* what;
        int year, month;
        std::vector<bool> won;
        int day;
    };
    // The default is the latest day up to today that is not won, or day 1 when there is none. With
    // 27 and 28 won in February the search steps back to 26. Days beyond the end of a short record
    // count as open, so three won entries still give 14.
    const DefaultCase defaults[] = {
        {"today not won", 2025, 3, WonDays(31, {1, 2, 13}), 14},
        {"today won, yesterday not", 2025, 3, WonDays(31, {14}), 13},
        {"every past day won", 2025, 3, AllWonUpTo(31, 14), 1},
        {"a past month: its last open day", 2025, 2, WonDays(28, {28, 27}), 26},
        {"a past month won whole", 2025, 2, AllWonUpTo(28, 28), 1},
        {"a month still ahead", 2025, 4, {}, 1},
        {"no record yet", 2025, 3, {}, 14},
        {"a short record counts as not won", 2025, 3, std::vector<bool>(3, true), 14},
    };
    for (const DefaultCase& c : defaults)
        EXPECT_EQ(Layout::DefaultDay(c.year, c.month, today, c.won), c.day) << c.what;

    // Today itself is open. The whole date is compared: 1 April is locked although 1 is below 14,
    // and 31 December 2024 is open although 31 is above it.
    EXPECT_FALSE(Layout::IsLocked({2025, 3, 14}, today));
    EXPECT_TRUE(Layout::IsLocked({2025, 3, 15}, today));
    EXPECT_TRUE(Layout::IsLocked({2025, 4, 1}, today));
    EXPECT_FALSE(Layout::IsLocked({2024, 12, 31}, today));

    struct BrowseCase {
        const char* what;
        CalendarDay shown, today;
        bool prev, next;
    };
    // Going back depends on the shown month and the earliest year, going forward on today's month.
    // When the clock is before the earliest year, both directions are closed.
    const BrowseCase browsing[] = {
        {"current month", {2025, 3, 14}, today, true, false},
        {"current month on its last day", {2025, 3, 31}, {2025, 3, 31}, true, false},
        {"a past month", {2025, 1, 1}, today, true, true},
        {"January of the earliest year", {2024, 1, 10}, today, false, true},
        {"February of the earliest year", {2024, 2, 1}, today, true, true},
        {"a clock before the earliest year", {2023, 5, 2}, {2023, 5, 2}, false, false},
    };
    for (const BrowseCase& c : browsing) {
        EXPECT_EQ(Layout::CanBrowsePrev(c.shown, 2024), c.prev) << c.what;
        EXPECT_EQ(Layout::CanBrowseNext(c.shown, c.today), c.next) << c.what;
    }
    // A step beyond either bound returns the shown date unchanged.
    EXPECT_EQ(Layout::Browse({2025, 3, 14}, 1, today, 2024), (CalendarDay{2025, 3, 14})) << "never past now";
    EXPECT_EQ(Layout::Browse({2025, 1, 31}, 1, today, 2024), (CalendarDay{2025, 2, 28})) << "day clamped";
    EXPECT_EQ(Layout::Browse({2024, 1, 5}, -1, today, 2024), (CalendarDay{2024, 1, 5}))
        << "never before the year";
    // Fourteen months back from March 2025 is January 2024, the first month allowed, and day 14 is
    // kept.
    EXPECT_EQ(Layout::Browse({2025, 3, 14}, -14, today, 2024), (CalendarDay{2024, 1, 14}));
    EXPECT_EQ(Layout::GetDayofWeek(6), 6);
    // The weekday wraps after seven places, so place 7 is a Sunday again.
    EXPECT_EQ(Layout::GetDayofWeek(7), 0);
}

TEST(CalendarRules, GiftMilestonesEndWithTheWholeMonth) {
    // The last threshold is replaced by the length of the month, not followed by it: 21 becomes
    // 30, and the 31 below becomes 28.
    EXPECT_EQ(MonthProgress::GiftThresholds({7, 14, 21}, 30), (std::vector<int>{7, 14, 30}));
    EXPECT_EQ(MonthProgress::GiftThresholds({7, 14, 21, 31}, 28), (std::vector<int>{7, 14, 21, 28}));
    EXPECT_TRUE(MonthProgress::GiftThresholds({}, 31).empty()) << "no thresholds, no gifts";
    // The answer is the index of a threshold hit exactly: 14 is at index 1, while 15 has passed it
    // and gives no gift.
    EXPECT_EQ(MonthProgress::GiftReachedAt({7, 14, 31}, 14), 1);
    EXPECT_FALSE(MonthProgress::GiftReachedAt({7, 14, 31}, 15).has_value());
    EXPECT_FALSE(MonthProgress::GiftReachedAt({}, 0).has_value());
    EXPECT_FLOAT_EQ(MonthProgress::BarPosition(31, 31), 1.0f);
    // More days than the month has stay at a full bar, and a month of 0 days gives an empty one
    // instead of a division by zero.
    EXPECT_FLOAT_EQ(MonthProgress::BarPosition(40, 31), 1.0f);
    EXPECT_FLOAT_EQ(MonthProgress::BarPosition(3, 0), 0.0f);
}

TEST(CalendarRules, TrophyPagesRunFromTheEarliestYearToNow) {
    // Both end years count: 2025 - 2023 + 1 = 3 pages, numbered from 0, so page 2 is 2025.
    EXPECT_EQ(TrophyRoomPages::PageCount(2023, 2025), 3);
    EXPECT_EQ(TrophyRoomPages::YearOfPage(2023, 2025, 2), 2025);
    EXPECT_EQ(TrophyRoomPages::PageCount(2024, 2024), 1);
    EXPECT_EQ(TrophyRoomPages::PageCount(2024, 2019), 1) << "a clock before the earliest year";
    // With the clock before the earliest year, the single page shows the clock's year.
    EXPECT_EQ(TrophyRoomPages::YearOfPage(2024, 2019, 0), 2019);
}

TEST(CalendarRules, ShortNamesCountCharactersNotBytes) {
    // Each Cyrillic letter takes two bytes in UTF-8, so cutting after three bytes would split the
    // second letter.
    EXPECT_EQ(StringUtility::FirstCharacters("Январь", 3), "Янв");
    EXPECT_EQ(StringUtility::FirstCharacters("Février", 3), "Fév");
    EXPECT_EQ(StringUtility::FirstCharacters("Mai", 3), "Mai");
    EXPECT_EQ(StringUtility::FirstCharacters("Mo", 3), "Mo");
    EXPECT_EQ(StringUtility::FirstCharacters("", 3), "");
    // Each broken byte counts as one character and becomes U+FFFD, so "A" and two replacements use
    // up the three and "B" is dropped. The literal is split because "B" is a hex digit and would
    // otherwise join the \xfe escape.
    EXPECT_EQ(StringUtility::FirstCharacters("A\xff\xfe"
                                             "B",
                                             3),
              "A\xEF\xBF\xBD\xEF\xBF\xBD")
        << "broken bytes";
}

TEST(CalendarRules, CalendarDaysKnowTheirMonths) {
    EXPECT_EQ(CalendarDay::DaysInMonth(2024, 2), 29);
    // 2100 divides by 100 but not by 400, so it is not a leap year.
    EXPECT_EQ(CalendarDay::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(CalendarDay::DaysInMonth(2025, 13), 0);
    EXPECT_EQ(CalendarDay::DayOfWeek(2025, 3, 14), 5);  // a Friday
    EXPECT_EQ((CalendarDay{2025, 12, 15}.AddMonths(1)), (CalendarDay{2026, 1, 15}));
    // Two months back from January crosses into 2024, and day 31 is cut to the 30 days of
    // November.
    EXPECT_EQ((CalendarDay{2025, 1, 31}.AddMonths(-2)), (CalendarDay{2024, 11, 30}));
    EXPECT_FALSE((CalendarDay{2025, 2, 29}.IsValid()));
}

TEST(CalendarRules, EachDateHasItsOwnResumeKeyAndInfoLine) {
    struct Case {
        CalendarDay date;
        const char* key;
        const char* info;
    };
    // The key carries the full year, the info line its last two digits, so 2100 shows as 00 there.
    // Month and day are padded to two digits, month first.
    for (const Case& c : {Case{{2025, 3, 7}, "Daily_03_07_2025", "03/07/25"},
                          Case{{2025, 3, 8}, "Daily_03_08_2025", "03/08/25"},
                          Case{{2030, 12, 31}, "Daily_12_31_2030", "12/31/30"},
                          Case{{2100, 1, 1}, "Daily_01_01_2100", "01/01/00"}}) {
        EXPECT_EQ(DailyChallengeKeys::ResumeKey(c.date), c.key);
        EXPECT_EQ(DailyChallengeKeys::InfoLine(c.date), c.info);
    }
}

}  // namespace
