// The classic game through the real executable, tap by tap: started from the
// menu and won, kept across a pause, a quit and a restart, and lost through
// its second chances. Each test first starts a game and reads its board from
// `state`, then writes the taps of the rest of the game from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"

namespace {

using script_test::GameOutput;
using script_test::GameRun;
using script_test::WATCH_HOUSE_VIDEO;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

// New Game opens the difficulty list; its second row is "Easy".
constexpr const char* START_FROM_MENU =
    "wait 1\n"
    "tap menu/play_button\n"
    "wait 0.5\n"
    "tap popups/newgame/card/list/content/list_item_1/list_item_view\n"
    "wait 1\n"
    "state\n"
    "quit\n";
constexpr const char* CONTINUE_FROM_MENU =
    "wait 1\n"
    "tap menu/continue_button\n"
    "wait 1\n";
// The space ends the object's name as `objects` prints it, so a longer name with the same
// beginning does not match.
constexpr const char* CONTINUE_BUTTON = "menu/continue_button ";

std::string CellStep(int row, int col) {
    return "cell " + std::to_string(row) + " " + std::to_string(col) + "\n";
}

std::string DigitStep(int digit) {
    return "digit " + std::to_string(digit) + "\n";
}

// True when some printed line starts with the prefix; rfind from position 0 cannot match further
// along the line.
bool Lists(const GameOutput& output, const std::string& prefix) {
    return std::any_of(output.lines.begin(), output.lines.end(),
                       [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// Only what the run printed after its last `state` line (a final `objects`).
bool ListsAfterLastState(const GameOutput& output, const std::string& prefix) {
    // Walks back from the end to the nearest line that opens with a brace, which is how a printed
    // state starts. The search below covers only the lines passed on the way. With no such line,
    // `last` is the far end and the whole output is searched.
    auto last = std::find_if(output.lines.rbegin(), output.lines.rend(),
                             [](const std::string& line) { return line.rfind("{", 0) == 0; });
    return std::any_of(output.lines.rbegin(), last,
                       [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// A classic game started with New Game and left with a quit, so it waits
// behind Continue; its board as the first run's `state` showed it.
Json StartGameAndQuit(const GameRun& run) {
    const auto started = run.Play(START_FROM_MENU);
    EXPECT_EQ(started.exitCode, 0) << started.err;
    // The script asks for one state, so another count means the start went wrong. The null
    // returned here is why callers assert is_object() before they build a PlayedLevel from the
    // result.
    if (started.states.size() != 1) return nullptr;
    const auto& state = started.states[0];
    EXPECT_EQ(state["screen"], "game");
    EXPECT_EQ(state["gameMode"], "Normal");
    return state["level"];
}

bool NoGameToContinue(const GameRun& run) {
    const auto menu = run.Play("wait 1\nobjects\nquit\n");
    // Checked because a run that failed before printing its objects would also show no Continue
    // button.
    EXPECT_EQ(menu.exitCode, 0) << menu.err;
    return !Lists(menu, CONTINUE_BUTTON);
}

TEST(WholeClassicGameScript, AGameStartedFromTheMenuIsPlayedToTheWin) {
    GameRun run;
    const Json startedLevel = StartGameAndQuit(run);
    ASSERT_TRUE(startedLevel.is_object());
    const PlayedLevel level(startedLevel);
    ASSERT_FALSE(level.OpenCells().empty());

    // The four states are: the game just resumed, the board right after the last digit, the same
    // game two seconds later, and the menu after the home button. `objects` runs twice, once in
    // the menu before Continue is tapped and once at the very end.
    const auto played =
        run.Play(std::string("wait 1\nobjects\n") + CONTINUE_FROM_MENU + "state\n" + level.SolvingSteps() +
                 "state\nwait 2\nstate\n"
                 "tap popups/win/card/home_button\nwait 1\nstate\nobjects\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 4u) << played.out;
    EXPECT_TRUE(Lists(played, CONTINUE_BUTTON)) << "the quit game waits behind Continue";

    const auto& resumed = played.states[0]["level"];
    EXPECT_EQ(resumed["levelAsset"], startedLevel["levelAsset"]) << "Continue resumed the same game";
    EXPECT_EQ(resumed["numClueRandom"], startedLevel["numClueRandom"]);

    const PlayedLevel solved(played.states[1]["level"]);
    EXPECT_TRUE(solved.OpenCells().empty()) << "every tapped digit reached the record";
    EXPECT_EQ(solved.Mistakes(), 0);
    EXPECT_EQ(played.states[1]["popups"], Json::array()) << "the solved board shows a moment first";

    EXPECT_EQ(played.states[2]["popups"], Json::array({"win"})) << "then the result";
    EXPECT_EQ(played.states[3]["screen"], "menu");
    EXPECT_EQ(played.states[3]["popups"], Json::array());
    // The first `objects` of this run did list the button, so only the lines after the last state
    // may be searched here.
    EXPECT_FALSE(ListsAfterLastState(played, CONTINUE_BUTTON)) << "Continue went with the won game";

    EXPECT_TRUE(NoGameToContinue(run)) << "a won game cannot be resumed";
}

TEST(WholeClassicGameScript, NotesAndMistakesSurviveAPauseAQuitAndARestart) {
    GameRun run;
    const Json startedLevel = StartGameAndQuit(run);
    ASSERT_TRUE(startedLevel.is_object());
    const PlayedLevel level(startedLevel);
    const auto open = level.OpenCells();
    // One cell takes the notes and another the wrong digit, so neither entry disturbs the other.
    ASSERT_GE(open.size(), 2u);
    const auto [noteRow, noteCol] = open[0];
    const auto [wrongRow, wrongCol] = open[1];
    std::vector<int> notes{level.Solution(noteRow, noteCol), level.WrongDigit(noteRow, noteCol)};
    // Notes are compared as a whole vector, so order matters. With solution 7 and wrong digit 3,
    // they are typed and expected as 3, 7.
    std::sort(notes.begin(), notes.end());
    const int wrong = level.WrongDigit(wrongRow, wrongCol);

    // The notes button is tapped once before the two digits and once after them. Without the
    // second tap the wrong digit would go in as a note, and no mistake would be counted. The state
    // is printed before the pause, so it shows the board as it was played.
    const auto played = run.Play(std::string(CONTINUE_FROM_MENU) + CellStep(noteRow, noteCol) +
                                 "tap game/tools/notes_button\n" + DigitStep(notes[0]) + DigitStep(notes[1]) +
                                 "tap game/tools/notes_button\n" + CellStep(wrongRow, wrongCol) +
                                 DigitStep(wrong) + "state\npause\nwait 30\nquit\n");
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 1u) << played.out;
    // Checking the entries before the restart tells a digit that never went in from one that was
    // lost on the way back.
    const PlayedLevel before(played.states[0]["level"]);
    ASSERT_EQ(before.Notes(noteRow, noteCol), notes) << "the notes went in";
    ASSERT_EQ(before.Mistakes(), 1);

    const auto resumed = run.Play(std::string(CONTINUE_FROM_MENU) + "state\nquit\n");
    ASSERT_EQ(resumed.exitCode, 0) << resumed.err;
    ASSERT_EQ(resumed.states.size(), 1u) << resumed.out;
    const auto& state = resumed.states[0];
    EXPECT_EQ(state["screen"], "game");
    const PlayedLevel after(state["level"]);
    EXPECT_EQ(after.Notes(noteRow, noteCol), notes);
    EXPECT_EQ(after.Placed(wrongRow, wrongCol), wrong);
    EXPECT_EQ(after.Mistakes(), 1);
    EXPECT_EQ(state["level"]["cellsData"], played.states[0]["level"]["cellsData"])
        << "the whole board came back";
    EXPECT_EQ(state["level"]["undoStack"], played.states[0]["level"]["undoStack"]);
}

// One way to lose: how many second chances are bought first, and which taps then leave the
// game-over popup.
struct LoseCase {
    const char* name;
    int secondChancesTaken;  // then the next chance is declined, or the limit ends the game
    const char* leaveSteps;  // from the game-over popup on
    bool freshGame;          // a new game afterwards, else the menu
};

TEST(WholeClassicGameScript, AGameLostAtItsMistakeLimitEndsInTheGameOverPopup) {
    const LoseCase cases[] = {
        {"both second chances taken, then back to the menu", 2,
         "tap popups/gameover/card/secondary_button\nwait 1\n", false},
        // Another difficulty than before: a second choice of one passes the ad placement first.
        {"the first second chance declined, then a new game", 0,
         "tap popups/gameover/card/primary_button\nwait 0.5\n"
         "tap popups/newgame/card/list/content/list_item_2/list_item_view\nwait 1\n",
         true},
    };
    for (const LoseCase& lose : cases) {
        SCOPED_TRACE(lose.name);
        GameRun run;
        const Json startedLevel = StartGameAndQuit(run);
        ASSERT_TRUE(startedLevel.is_object());
        const PlayedLevel level(startedLevel);
        const int limit = startedLevel["totalMistakes"].get<int>();
        const auto open = level.OpenCells();
        // Every mistake uses up a cell of its own: `limit` of them to reach the first offer, then
        // one more for each chance taken. A limit of 3 with two chances needs 5 open cells.
        ASSERT_GE(open.size(), static_cast<std::size_t>(limit + lose.secondChancesTaken));

        std::size_t next = 0;
        // Moves `next` on with each call, so no open cell gets a second wrong digit.
        auto mistake = [&] {
            const auto [row, col] = open[next++];
            return CellStep(row, col) + DigitStep(level.WrongDigit(row, col));
        };
        std::string script = CONTINUE_FROM_MENU;
        for (int i = 0; i < limit; ++i) script += mistake();
        script += "wait 0.5\nstate\n";
        for (int chance = 0; chance < lose.secondChancesTaken; ++chance) {
            // Each second chance is bought with a house video, watched to its end.
            script += "tap popups/secondchance/card/primary_button\n" + std::string(WATCH_HOUSE_VIDEO) + "state\n" + mistake() +
                      "wait 0.5\nstate\n";
        }
        // After two chances the next mistake ends the game with no offer to decline. With fewer
        // taken, an offer is still open and has to be turned down to reach the game-over popup.
        if (lose.secondChancesTaken < 2)
            script += "tap popups/secondchance/card/secondary_button\nwait 0.5\n";
        script += std::string("state\n") + lose.leaveSteps + "state\nquit\n";

        const auto played = run.Play(script);
        ASSERT_EQ(played.exitCode, 0) << played.err;
        // One state at the limit, two for each chance taken (after the video and after the next
        // mistake), one at game over and one after leaving. That makes 3 for no chances and 7 for
        // two.
        const std::size_t expectedStates = 3 + 2 * static_cast<std::size_t>(lose.secondChancesTaken);
        ASSERT_EQ(played.states.size(), expectedStates) << played.out;

        // Offers sit at the even indexes 0 and 2. When both chances are taken, index 4 follows the
        // mistake that ended the game and shows no offer, so the second bound keeps the loop away
        // from it. When none is taken, only index 0 is checked.
        for (int chance = 0; chance <= lose.secondChancesTaken && chance < 2; ++chance) {
            const auto& offered = played.states[2 * chance];
            EXPECT_EQ(offered["popups"], Json::array({"secondchance"})) << "chance " << chance;
            EXPECT_EQ(offered["level"]["currentMistakes"], limit) << "chance " << chance;
        }
        for (int chance = 0; chance < lose.secondChancesTaken; ++chance) {
            // The odd indexes hold the states after a video. The count is then one below the
            // limit, which is why the script needs just one more mistake to bring up the next
            // popup.
            const auto& accepted = played.states[2 * chance + 1];
            EXPECT_EQ(accepted["popups"], Json::array()) << "the game goes on";
            EXPECT_EQ(accepted["level"]["currentMistakes"], limit - 1) << "one mistake was taken back";
        }
        // The last state but one is printed at the game-over popup, before the leaving steps run.
        const auto& lost = played.states[expectedStates - 2];
        EXPECT_EQ(lost["popups"], Json::array({"gameover"}));
        const auto& left = played.states.back();
        EXPECT_EQ(left["popups"], Json::array());
        if (lose.freshGame) {
            EXPECT_EQ(left["screen"], "game");
            EXPECT_EQ(left["level"]["currentMistakes"], 0);
            EXPECT_EQ(left["level"]["difficultIndex"], 2) << "the difficulty chosen after the loss";
        } else {
            EXPECT_EQ(left["screen"], "menu");
            EXPECT_TRUE(NoGameToContinue(run)) << "a lost game cannot be resumed";
        }
    }
}

}  // namespace
