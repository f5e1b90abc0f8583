// The daily calendar through the real executable on fixed dates: the menu
// card, the grid's chosen and locked days, browsing, the trophy of a won
// month and the trophy room.
#include <gtest/gtest.h>

#include <string>

#include "DailyScriptSupport.h"
#include "GameRun.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::OPEN_CALENDAR;
using script_test::StoredMonth;
using script_test::StoreMonths;
using Json = nlohmann::ordered_json;

// Plays scripted sessions of the game on a fixed date and compares the daily part of the states
// they print. Each "state" step in a script adds one entry, so the index passed here is the
// position of that step among the script's state steps. An index past the end records a failure
// and gives a null value instead of reading outside the list. Tests that need a history store
// months before the first run, and runs of the same GameRun share that data.
Json Daily(const GameOutput& output, std::size_t index) {
    EXPECT_GT(output.states.size(), index) << output.err;
    return output.states.size() > index ? output.states[index]["daily"] : Json();
}

TEST(DailyCalendarScript, TheCalendarOpensOnTodayLocksTheFutureAndBrowsesNoFurtherThanNow) {
    GameRun run;
    // The four states are, in order, the calendar as opened, after tapping the 3rd, after tapping
    // the locked day, and after going back a month.
    const auto output = run.Play(std::string(OPEN_CALENDAR) +
                                     "state\n"
                                     "tap calendar/grid/day_3\n"
                                     "state\n"
                                     "tap-at 1000 1000\n"  // the locked 29th
                                     "state\n"
                                     "objects\n"
                                     "tap calendar/month_nav/prev_month\n"
                                     "wait 0.3\n"
                                     "state\n"
                                     "quit\n",
                                 {"--date", "2025-03-14"});
    // It must stop the test here, since the next line indexes the states without the bounds check
    // that Daily makes.
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_EQ(output.states[0]["screen"], "calendar");
    EXPECT_EQ(Daily(output, 0)["selected"], Json::parse("[2025,3,14]"));
    EXPECT_EQ(Daily(output, 1)["selected"], Json::parse("[2025,3,3]"));
    bool nextShown = false;
    // Finding the name at position 0 makes this a prefix test, and the trailing space keeps longer
    // object names from matching. The objects were listed while March, the current month, was
    // still shown.
    for (const auto& line : output.lines) nextShown |= line.rfind("calendar/month_nav/next_month ", 0) == 0;
    EXPECT_FALSE(nextShown) << "no month after the current one";
    EXPECT_EQ(Daily(output, 2)["selected"], Json::parse("[2025,3,3]")) << "a locked day takes no tap";
    // Going back a month keeps the day of the current date, so March 14 becomes February 14, but
    // the selection moves from March 3 to the last day of February.
    EXPECT_EQ(Daily(output, 3)["shown"], Json::parse("[2025,2,14]"));
    EXPECT_EQ(Daily(output, 3)["selected"], Json::parse("[2025,2,28]"));
}

TEST(DailyCalendarScript, AWonMonthShowsItsTrophyAndTheRoomItsYear) {
    GameRun run;
    // The arguments are month, year, days in the month and days won, counted from the 1st:
    // February has 28 of 28 and March 5 of 31. The records are joined with a comma into one list.
    StoreMonths(run, StoredMonth(2, 2025, 28, 28) + "," + StoredMonth(3, 2025, 31, 5));
    const auto output = run.Play(std::string(OPEN_CALENDAR) +
                                     "state\n"
                                     "tap calendar/month_nav/prev_month\n"
                                     "wait 0.3\n"
                                     "state\n"
                                     "tap calendar/trophy_room_button\n"
                                     "wait 0.8\n"
                                     "state\n"
                                     "tap popups/daily_trophies_room/card/prev_page\n"
                                     "wait 1\n"
                                     "state\n"
                                     "quit\n",
                                 {"--date", "2025-03-14"});
    ASSERT_EQ(output.exitCode, 0) << output.err;
    EXPECT_FALSE(Daily(output, 0)["trophyEarned"].get<bool>()) << "March is not complete";
    EXPECT_TRUE(Daily(output, 1)["trophyEarned"].get<bool>()) << "February is";
    // The room lists the months whose trophy was earned by number, so February alone gives [2].
    // The previous page is the year before, which has no stored months and an empty list.
    EXPECT_EQ(Daily(output, 2)["trophyRoom"], Json::parse(R"({"year":2025,"earned":[2]})"));
    EXPECT_EQ(Daily(output, 3)["trophyRoom"], Json::parse(R"({"year":2024,"earned":[]})"));
}

TEST(DailyCalendarScript, TheMenuCardShowsTodayAndWhetherItIsWon) {
    GameRun run;
    // With the first 14 days won, March 14 is the last won day and March 15 the first open one, so
    // the same stored month must give both answers.
    StoreMonths(run, StoredMonth(3, 2025, 31, 14));
    const auto won = run.Play("wait 1\nstate\nquit\n", {"--date", "2025-03-14"});
    EXPECT_EQ(Daily(won, 0)["menuCard"], Json::parse(R"({"date":"March 14","done":true})"));
    // The date may carry a time of day; the card still shows only the month and the day.
    const auto open = run.Play("wait 1\nstate\nquit\n", {"--date", "2025-03-15T08:30"});
    EXPECT_EQ(Daily(open, 0)["menuCard"], Json::parse(R"({"date":"March 15","done":false})"));
}

}  // namespace
