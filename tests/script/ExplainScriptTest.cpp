// The explaining hint in the real game: a tap on its tool, the look, the reason and the
// step carried out, for a single, a locked candidate and a pair; one hint booster per
// explanation, none for the later taps, and the board and its saved record changed only
// by the last one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"
#include "generator/LadderTechnique.h"
#include "generator/StepFinder.h"

namespace {

using script_test::CellStep;
using script_test::DigitStep;
using script_test::GameRun;
using script_test::PlayedLevel;
using SudokuBoardCreator::CandidateGrid;
using SudokuBoardCreator::ExplainedStep;
using SudokuBoardCreator::StepFinder;
using T = SudokuBoardCreator::LadderTechnique;
using Json = nlohmann::ordered_json;

const std::vector<std::string> SEEDED = {"--seed", "7"};
constexpr const char* EXPLAIN = "tap game/tools/explain_button\nwait 0.5\nstate\n";
constexpr const char* NEXT = "tap game/explain_panel/next_button\nwait 0.5\nstate\n";
constexpr const char* CLOSE = "tap game/explain_panel/close_button\nwait 0.5\nstate\n";

std::string Start(int difficulty) {
    return "play Normal " + std::to_string(difficulty) + "\nwait 2\nstate\n";
}

// The board of a level record, 0-based as the step finder counts.
struct Board {
    std::vector<int> numbers, solution;
};

Board ReadBoard(const PlayedLevel& level) {
    Board board;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 9; ++col) {
            board.solution.push_back(level.Solution(row, col) - 1);
            board.numbers.push_back(level.IsClue(row, col) ? level.Solution(row, col) - 1 : -1);
        }
    return board;
}

// A position on the way through the level: the numbers placed so far (in the order the
// explained steps gave them) and, where earlier steps struck candidates, the notes a
// player keeps in those cells; then the easiest step there is one of `wanted`.
struct Position {
    std::vector<int> placed;                           // cells to fill in, in order
    std::vector<std::pair<int, CandidateGrid::Mask>> notes;  // cells to note, with their notes
    ExplainedStep step;                                // the step expected there
};

Position BoardView(const CandidateGrid& grid, const std::vector<int>& placed) {
    Position view;
    view.placed = placed;
    std::vector<int> numbers(81);
    for (int cell = 0; cell < 81; ++cell) numbers[cell] = grid.Value(cell);
    const CandidateGrid plain(3, 3, numbers);
    for (int cell = 0; cell < 81; ++cell)
        if (grid.Value(cell) < 0 && grid.Candidates(cell) != plain.Candidates(cell))
            view.notes.push_back({cell, grid.Candidates(cell)});
    return view;
}

std::optional<Position> FindPosition(const Board& board, std::initializer_list<int> wanted) {
    std::vector<int> placed;
    CandidateGrid grid(3, 3, board.numbers);
    while (const auto step = StepFinder::Next(grid)) {
        Position view = BoardView(grid, placed);
        std::vector<int> numbers(81);
        std::vector<CandidateGrid::Mask> notes(81, 0);
        for (int cell = 0; cell < 81; ++cell) numbers[cell] = grid.Value(cell);
        for (const auto& [cell, marks] : view.notes) notes[cell] = marks;
        const auto seen = StepFinder::NextOnBoard(3, 3, numbers, notes, board.solution);
        if (seen && std::find(wanted.begin(), wanted.end(), seen->technique) != wanted.end()) {
            view.step = *seen;
            return view;
        }
        if (step->kind == ExplainedStep::Kind::Place) placed.push_back(step->cell);
        StepFinder::Apply(*step, grid);
    }
    return std::nullopt;
}

std::string FillSteps(const Position& position, const Board& board) {
    std::string steps;
    for (int cell : position.placed) steps += CellStep(cell / 9, cell % 9) + DigitStep(board.solution[cell] + 1);
    if (position.notes.empty()) return steps;
    steps += "tap game/tools/notes_button\n";
    for (const auto& [cell, marks] : position.notes) {
        steps += CellStep(cell / 9, cell % 9);
        for (int number : ExplainedStep::NumbersOf(marks)) steps += DigitStep(number + 1);
    }
    return steps + "tap game/tools/notes_button\n";
}

int Hints(const Json& state) {
    return state["resources"]["hints"].get<int>();
}

struct Explained {
    Json before, look, why, applied;
};

// How a run looks: settings chosen on the menu first, and a screenshot of each stage.
struct Look {
    std::string settings;
    std::string shots;  // path prefix of the screenshots; empty: none
    std::vector<std::string> args = SEEDED;
};

std::string Shot(const Look& look, const char* stage) {
    return look.shots.empty() ? std::string() : "screenshot " + look.shots + "_" + stage + ".png\n";
}

// Plays a level of `difficulty` to the position where `wanted` is the next step, then
// explains it to the end.
std::optional<std::pair<Position, Explained>> PlayTo(int difficulty, std::initializer_list<int> wanted,
                                                     const Look& look = {}) {
    GameRun probe;
    const auto probed = probe.Play(look.settings + Start(difficulty) + "quit\n", look.args);
    EXPECT_EQ(probed.exitCode, 0) << probed.err;
    if (probed.states.size() != 1) return std::nullopt;
    const PlayedLevel level(probed.states[0]["level"]);
    const Board board = ReadBoard(level);
    const auto position = FindPosition(board, wanted);
    EXPECT_TRUE(position) << "no position of the wanted technique on this level";
    if (!position) return std::nullopt;

    GameRun run;
    const auto played = run.Play(look.settings + Start(difficulty) + FillSteps(*position, board) + "state\n" +
                                     EXPLAIN + Shot(look, "look") + NEXT + Shot(look, "why") + NEXT +
                                     "wait 1\n" + Shot(look, "applied") + "quit\n",
                                 look.args);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    if (played.states.size() != 5) return std::nullopt;
    return std::make_pair(*position, Explained{played.states[1], played.states[2], played.states[3], played.states[4]});
}

std::vector<Json> CellsOf(const std::vector<int>& cells) {
    std::vector<Json> out;
    for (int cell : cells) out.push_back(Json::array({cell / 9, cell % 9}));
    return out;
}

void ExpectLookAndWhyOf(const Explained& e, const ExplainedStep& step) {
    EXPECT_EQ(e.look["explain"]["stage"], "look");
    EXPECT_EQ(e.look["explain"]["technique"], std::string(T::Name(step.technique)));
    EXPECT_EQ(e.look["explain"]["cells"], Json(CellsOf(step.focus)));
    EXPECT_EQ(e.why["explain"]["stage"], "why");
    EXPECT_EQ(e.applied["explain"]["stage"], "closed");
    // One booster for the explanation; the reason and the step cost nothing more.
    EXPECT_EQ(Hints(e.look), Hints(e.before) - 1);
    EXPECT_EQ(Hints(e.why), Hints(e.look));
    EXPECT_EQ(Hints(e.applied), Hints(e.look));
    // Looking and reading leave the board as it was.
    EXPECT_EQ(e.why["level"]["cellsData"], e.before["level"]["cellsData"]);
}

TEST(ExplainScript, ASinglePlacesItsNumberAfterTheLookAndTheReason) {
    const auto played = PlayTo(0, {T::NakedSingle, T::HiddenSingle});
    ASSERT_TRUE(played);
    const auto& [position, e] = *played;
    ExpectLookAndWhyOf(e, position.step);
    const PlayedLevel after(e.applied["level"]);
    const int row = position.step.cell / 9, col = position.step.cell % 9;
    EXPECT_EQ(after.Placed(row, col), position.step.number + 1);
    EXPECT_EQ(after.Placed(row, col), after.Solution(row, col));
    EXPECT_EQ(after.Mistakes(), 0);
}

// Struck candidates leave the notes: each struck cell keeps its other candidates as notes,
// so the next explanation goes on from there.
void ExpectStruckFromNotes(const Explained& e, const ExplainedStep& step) {
    const PlayedLevel after(e.applied["level"]);
    ASSERT_FALSE(step.eliminations.empty());
    for (const auto& [cell, struck] : step.eliminations) {
        const std::vector<int> notes = after.Notes(cell / 9, cell % 9);
        EXPECT_FALSE(notes.empty()) << "cell " << cell;
        for (int digit : notes) EXPECT_FALSE(struck & (1u << (digit - 1))) << "cell " << cell << " digit " << digit;
        EXPECT_NE(std::find(notes.begin(), notes.end(), after.Solution(cell / 9, cell % 9)), notes.end());
    }
}

TEST(ExplainScript, ALockedCandidateTakesItsNumberOutOfTheNotes) {
    const auto played = PlayTo(2, {T::PointingPair, T::BoxLineReduction});
    ASSERT_TRUE(played);
    const auto& [position, e] = *played;
    ExpectLookAndWhyOf(e, position.step);
    EXPECT_EQ(e.look["explain"]["units"].size(), 2u);
    ExpectStruckFromNotes(e, position.step);
}

TEST(ExplainScript, APairTakesItsNumbersOutOfTheNotes) {
    auto played = PlayTo(3, {T::NakedPair, T::HiddenPair});
    ASSERT_TRUE(played);
    const auto& [position, e] = *played;
    ExpectLookAndWhyOf(e, position.step);
    EXPECT_EQ(e.look["explain"]["cells"].size(), 2u);
    ExpectStruckFromNotes(e, position.step);
}

TEST(ExplainScript, AWrongNumberComesFirstAndClosingCostsNoMoreThanTheLook) {
    GameRun probe;
    const auto probed = probe.Play(Start(1) + "quit\n", SEEDED);
    ASSERT_EQ(probed.states.size(), 1u) << probed.err;
    const PlayedLevel level(probed.states[0]["level"]);
    const auto open = level.OpenCells();
    ASSERT_FALSE(open.empty());
    const auto [row, col] = open.back();
    GameRun run;
    const auto played = run.Play(Start(1) + CellStep(row, col) + DigitStep(level.WrongDigit(row, col)) +
                                     "state\n" + EXPLAIN + CLOSE + EXPLAIN + NEXT + NEXT + "quit\n",
                                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 7u);
    const Json& before = played.states[1];
    for (const Json* look : {&played.states[2], &played.states[4]}) {
        EXPECT_EQ((*look)["explain"]["technique"], "wrong-digit");
        EXPECT_EQ((*look)["explain"]["cell"], Json::array({row, col}));
    }
    // Closed at the look: the board stays, the booster is spent.
    EXPECT_EQ(played.states[3]["explain"]["stage"], "closed");
    EXPECT_EQ(played.states[3]["level"]["cellsData"], before["level"]["cellsData"]);
    EXPECT_EQ(Hints(played.states[3]), Hints(before) - 1);
    EXPECT_EQ(Hints(played.states[6]), Hints(before) - 2);
    // Carried out, the wrong number is gone.
    EXPECT_EQ(PlayedLevel(played.states[6]["level"]).Placed(row, col), -1);
}

// Each stage of three techniques in both themes and in two languages, at the three
// window shapes the game is made for. SUDOKU_EXPLAIN_SHOTS names a folder to keep them in.
std::string ChooseLook(int theme, int language) {
    return std::string("wait 1\ntap menu/settings_button\nwait 0.5\n") + "tap popups/settings/card/theme_row/" +
           (theme ? "theme_dark" : "theme_light") +
           "\nwait 0.3\ntap popups/settings/card/language_row\nwait 0.5\n"
           "tap popups/language/card/list/content/list_item_" +
           std::to_string(language) + "/row\nwait 0.5\nback\nwait 0.5\nback\nwait 0.5\n";
}

TEST(ExplainScreenshotsSlow, EveryStageOfThreeTechniquesInBothThemesAndTwoLanguages) {
    const char* kept = std::getenv("SUDOKU_EXPLAIN_SHOTS");
    GameRun folder;
    const std::filesystem::path out = kept ? std::filesystem::path(kept) : folder.Folder() / "shots";
    struct Technique {
        const char* name;
        int difficulty;
        std::initializer_list<int> wanted;
    };
    const Technique techniques[] = {{"single", 0, {T::NakedSingle, T::HiddenSingle}},
                                    {"locked", 2, {T::PointingPair, T::BoxLineReduction}},
                                    {"pair", 3, {T::NakedPair, T::HiddenPair}}};
    const char* sizes[] = {"540x960", "540x1200", "720x1280"};
    int run = 0;
    for (int theme : {0, 1})
        for (int language : {0, 6})
            for (const Technique& t : techniques) {
                Look look;
                look.settings = ChooseLook(theme, language);
                const std::string size = sizes[run++ % 3];
                look.args.insert(look.args.end(), {"--size", size});
                look.shots = (out / (std::string(t.name) + "_theme" + std::to_string(theme) + "_lang" +
                                     std::to_string(language) + "_" + size))
                                 .string();
                const auto played = PlayTo(t.difficulty, t.wanted, look);
                ASSERT_TRUE(played) << look.shots;
                for (const char* stage : {"look", "why", "applied"})
                    EXPECT_TRUE(GameRun::IsPng(look.shots + "_" + stage + ".png")) << look.shots << " " << stage;
            }
}

}  // namespace
