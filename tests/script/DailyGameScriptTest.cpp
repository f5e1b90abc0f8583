// Daily games through the real executable on fixed dates: a win marks its
// day for good, each date keeps its own game, a game left on one date is
// found again from the calendar, a milestone's gift is paid once and a
// month won whole earns its trophy with its animation once.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "DailyScriptSupport.h"
#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"

namespace {

using script_test::CellStep;
using script_test::DigitStep;
using script_test::GameOutput;
using script_test::GameRun;
using script_test::OPEN_CALENDAR;
using script_test::PlayedLevel;
using script_test::StoredMonth;
using script_test::StoreMonths;
using Json = nlohmann::ordered_json;

constexpr const char* PLAY_CHOSEN_DAY =
    "tap calendar/play_button\n"
    "wait 1.5\n";
// After the last digit: the solved board, the result popup, home to the
// calendar and its day animation.
constexpr const char* AFTER_WIN =
    "wait 2.5\n"
    "state\n"
    "tap popups/win/card/home_button\n"
    "wait 3\n"
    "state\n"
    "quit\n";

std::vector<std::string> Args(const std::string& date) {
    return {"--date", date};
}

std::string TapDay(int day) {
    return "tap calendar/grid/day_" + std::to_string(day) + "\nwait 0.3\n";
}

// Opens the calendar, plays the chosen day and quits with the board in `state`.
Json StartDailyGame(const GameRun& run, const std::string& date, const std::string& choose = "") {
    const auto started =
        run.Play(std::string(OPEN_CALENDAR) + choose + PLAY_CHOSEN_DAY + "state\nquit\n", Args(date));
    EXPECT_EQ(started.exitCode, 0) << started.err;
    if (started.states.size() != 1) return nullptr;
    EXPECT_EQ(started.states[0]["screen"], "game");
    EXPECT_EQ(started.states[0]["gameMode"], "Daily");
    return started.states[0]["level"];
}

// Plays the started game of the chosen day to its win.
GameOutput WinDailyGame(const GameRun& run, const std::string& date, const Json& level,
                        const std::string& choose = "") {
    return run.Play(
        std::string(OPEN_CALENDAR) + choose + PLAY_CHOSEN_DAY + PlayedLevel(level).SolvingSteps() + AFTER_WIN,
        Args(date));
}

bool DayWon(const Json& state, int year, int month, int day) {
    for (const auto& record : state["daily"]["months"])
        if (record["year"] == year && record["month"] == month) return record["days"].at(day - 1).get<bool>();
    return false;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(DailyGameScript, AWinMarksThePlayedDayAndTheMenuAndCalendarShowItAfterARestart) {
    GameRun run;
    const Json level = StartDailyGame(run, "2025-03-14", TapDay(12));
    ASSERT_TRUE(level.is_object());
    EXPECT_EQ(level["totalMistakes"], 5);
    EXPECT_EQ(level["difficultIndex"], 3);

    const auto won = WinDailyGame(run, "2025-03-14", level, TapDay(12));
    ASSERT_EQ(won.exitCode, 0) << won.err;
    ASSERT_EQ(won.states.size(), 2u) << won.out;
    EXPECT_EQ(won.states[0]["popups"], Json::parse(R"(["win"])"));
    EXPECT_EQ(won.states[0]["homeButton"], "Back to the calendar");
    EXPECT_TRUE(DayWon(won.states[0], 2025, 3, 12)) << "stored with the win";
    EXPECT_FALSE(DayWon(won.states[0], 2025, 3, 14)) << "the day played, not today";
    EXPECT_EQ(won.states[1]["screen"], "calendar");
    EXPECT_EQ(won.states[1]["daily"]["selected"], Json::parse("[2025,3,12]"));
    EXPECT_EQ(std::count(won.states[1]["sounds"].begin(), won.states[1]["sounds"].end(), "star"), 1)
        << won.states[1]["sounds"].dump();

    const auto later = run.Play(std::string("wait 1\nstate\n") + OPEN_CALENDAR + TapDay(12) + "state\nquit\n",
                                Args("2025-03-14"));
    ASSERT_EQ(later.exitCode, 0) << later.err;
    EXPECT_EQ(later.states[0]["daily"]["menuCard"]["done"], false) << "today is not won";
    EXPECT_TRUE(DayWon(later.states[1], 2025, 3, 12));
    EXPECT_EQ(later.states[1]["daily"]["selected"], Json::parse("[2025,3,12]"));
    EXPECT_EQ(std::count(later.states[1]["sounds"].begin(), later.states[1]["sounds"].end(), "star"), 0)
        << "the day's animation played once";
}

TEST(DailyGameScript, AKillRightAfterTheWinningDigitLosesNoMark) {
    GameRun run;
    const Json level = StartDailyGame(run, "2025-03-14");
    ASSERT_TRUE(level.is_object());
    // The last digit, one frame, a state line to know it is in, and a wait
    // the kill cuts short: no pause, no quit, no save on the way out.
    const auto killed =
        run.PlayUntilKilled(std::string(OPEN_CALENDAR) + PLAY_CHOSEN_DAY + PlayedLevel(level).SolvingSteps() +
                                "frames 1\nstate\nwait 86400\n",
                            1, 60, Args("2025-03-14"));
    ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.err;
    ASSERT_EQ(killed.states.size(), 1u) << killed.out;

    const auto after =
        run.Play(std::string("wait 1\nstate\n") + OPEN_CALENDAR + "state\nquit\n", Args("2025-03-14"));
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(after.states[0]["daily"]["menuCard"]["done"], true);
    EXPECT_TRUE(DayWon(after.states[1], 2025, 3, 14));
    EXPECT_EQ(after.states[1]["daily"]["selected"], Json::parse("[2025,3,13]"))
        << "today is won: the day before";
}

TEST(DailyGameScript, TwoDatesKeepTwoGamesAndALeftGameIsFoundFromTheCalendar) {
    GameRun run;
    const Json seventh = StartDailyGame(run, "2025-03-07");
    const Json eighth = StartDailyGame(run, "2025-03-08");
    ASSERT_TRUE(seventh.is_object());
    ASSERT_TRUE(eighth.is_object());

    // On the 8th: a digit in the 8th's game, back to the calendar, the 7th
    // chosen there, a pause. The 7th's game must stay its own.
    const PlayedLevel board(eighth);
    const auto [row, col] = board.OpenCells().front();
    const auto moved = run.Play(std::string(OPEN_CALENDAR) + PLAY_CHOSEN_DAY + "cell " + std::to_string(row) +
                                    " " + std::to_string(col) + "\ndigit " +
                                    std::to_string(board.Solution(row, col)) + "\nback\nwait 0.5\n" +
                                    TapDay(7) + "pause\nwait 1\nresume\n" + PLAY_CHOSEN_DAY + "state\nquit\n",
                                Args("2025-03-08"));
    ASSERT_EQ(moved.exitCode, 0) << moved.err;
    ASSERT_EQ(moved.states.size(), 1u) << moved.out;
    EXPECT_EQ(moved.states[0]["level"]["cellsData"], seventh["cellsData"]) << "the 7th's game, untouched";
    EXPECT_EQ(moved.states[0]["level"]["correctNumbersList"], seventh["correctNumbersList"]);

    const auto back =
        run.Play(std::string(OPEN_CALENDAR) + PLAY_CHOSEN_DAY + "state\nquit\n", Args("2025-03-08"));
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(PlayedLevel(back.states[0]["level"]).Placed(row, col), board.Solution(row, col))
        << "the 8th's game with its move";
    EXPECT_EQ(back.states[0]["level"]["correctNumbersList"], eighth["correctNumbersList"]);
}

TEST(DailyGameScript, AMilestoneGiftIsPaidOnce) {
    GameRun run;
    StoreMonths(run, StoredMonth(3, 2025, 31, 6));
    const Json level = StartDailyGame(run, "2025-03-07");
    ASSERT_TRUE(level.is_object());
    const auto won = WinDailyGame(run, "2025-03-07", level);
    ASSERT_EQ(won.exitCode, 0) << won.err;
    const int hintsBefore = won.states[0]["resources"]["hints"].get<int>();
    EXPECT_EQ(won.states[1]["resources"]["hints"].get<int>(), hintsBefore + 1) << "the 7-day gift: one hint";

    const auto again = run.Play(std::string(OPEN_CALENDAR) + "state\nquit\n", Args("2025-03-07"));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.states[0]["resources"]["hints"].get<int>(), hintsBefore + 1) << "not paid again";
}

TEST(DailyGameScript, AMonthWonWholeEarnsItsTrophyOnceAndTheRoomShowsIt) {
    GameRun run;
    StoreMonths(run, StoredMonth(2, 2025, 28, 27));
    const Json level = StartDailyGame(run, "2025-02-28");
    ASSERT_TRUE(level.is_object());
    const auto won = WinDailyGame(run, "2025-02-28", level);
    ASSERT_EQ(won.exitCode, 0) << won.err;
    EXPECT_TRUE(won.states[1]["daily"]["trophyEarned"].get<bool>());
    EXPECT_EQ(Count(GameRun::ReadFile(run.DataDir() / "game.log"), "New trophy of 2/2025"), 1u);

    const auto room = run.Play(
        std::string(OPEN_CALENDAR) + "state\ntap calendar/trophy_room_button\nwait 0.8\nstate\nquit\n",
        Args("2025-03-02"));
    ASSERT_EQ(room.exitCode, 0) << room.err;
    EXPECT_EQ(room.states[1]["daily"]["trophyRoom"], Json::parse(R"({"year":2025,"earned":[2]})"));
    EXPECT_EQ(Count(GameRun::ReadFile(run.DataDir() / "game.log"), "New trophy of"), 1u)
        << "the animation does not play again";
    EXPECT_TRUE(room.states[0]["daily"]["trophyEarned"].get<bool>() == false) << "March is shown";
}

// A daily game is chosen on the calendar, and every way out of it leads
// back there: the game-over popup's New Game (to choose the next day), the
// game's back button and the pause popup's home button (the game waits
// under Play on its day), and their buttons say so.
TEST(DailyGameScript, ALostOrLeftDailyGameGoesBackToTheCalendar) {
    GameRun run;
    const Json level = StartDailyGame(run, "2025-03-14");
    ASSERT_TRUE(level.is_object());
    const PlayedLevel board(level);
    std::string mistakes;
    const auto open = board.OpenCells();
    for (int i = 0; i < level["totalMistakes"].get<int>(); ++i)
        mistakes += CellStep(open[i].first, open[i].second) +
                    DigitStep(board.WrongDigit(open[i].first, open[i].second));
    const auto lost =
        run.Play(std::string(OPEN_CALENDAR) + PLAY_CHOSEN_DAY + mistakes +
                     "wait 0.5\ntap popups/secondchance/card/secondary_button\nwait 0.5\nstate\n"
                     "tap popups/gameover/card/primary_button\nwait 1\nstate\nquit\n",
                 Args("2025-03-14"));
    ASSERT_EQ(lost.exitCode, 0) << lost.err;
    ASSERT_EQ(lost.states.size(), 2u) << lost.out;
    EXPECT_EQ(lost.states[0]["popups"], Json::array({"gameover"}));
    EXPECT_EQ(lost.states[0]["homeButton"], "Back to the calendar");
    EXPECT_EQ(lost.states[1]["screen"], "calendar") << "New Game chooses the next day on the calendar";
    EXPECT_EQ(lost.states[1]["popups"], Json::array()) << "not the classic difficulty list";

    // The next day's game, left two ways.
    const Json next = StartDailyGame(run, "2025-03-15");
    ASSERT_TRUE(next.is_object());
    const PlayedLevel nextBoard(next);
    const auto [row, col] = nextBoard.OpenCells().front();
    const std::string firstMove = CellStep(row, col) + DigitStep(nextBoard.Solution(row, col));
    for (const std::string leave :
         {"tap game/top_bar/back_button\nwait 1\n",
          "tap game/info/pause_button\nwait 0.5\ntap popups/pause/card/secondary_button\nwait 1\n"}) {
        const auto left = run.Play(std::string(OPEN_CALENDAR) + PLAY_CHOSEN_DAY + firstMove + leave +
                                       "state\n" + PLAY_CHOSEN_DAY + "state\nquit\n",
                                   Args("2025-03-15"));
        ASSERT_EQ(left.exitCode, 0) << left.err;
        ASSERT_EQ(left.states.size(), 2u) << left.out;
        EXPECT_EQ(left.states[0]["screen"], "calendar") << leave;
        EXPECT_EQ(left.states[0]["daily"]["selected"], Json::parse("[2025,3,15]")) << leave;
        EXPECT_EQ(PlayedLevel(left.states[1]["level"]).Placed(row, col), nextBoard.Solution(row, col))
            << "the game left waits on its day: " << leave;
    }
}

}  // namespace
