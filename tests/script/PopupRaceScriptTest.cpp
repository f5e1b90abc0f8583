// Popups against quick fingers, through the real game: taps that land while
// a popup fades in never reach the board or the pad below it, a double tap
// on a popup's button answers it once, the back key closes the pause popup
// but not a question that must be answered, and the dimming covers windows
// of every shape. `tap-at` stands for the finger: it taps whatever is there.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PlayedLevel.h"
#include "ScriptSteps.h"
#include "engine/headless/PngPixels.h"

namespace {

using script_test::CellStep;
using script_test::CHOOSE_EASY;
using script_test::DigitStep;
using script_test::GameRun;
using script_test::WATCH_HOUSE_VIDEO;
using script_test::PlayedLevel;
using Json = nlohmann::ordered_json;

const std::vector<std::string> SEEDED = {"--seed", "7"};
constexpr const char* PAUSE = "tap game/info/pause_button\nwait 0.5\n";
constexpr const char* KEEP_PLAYING = "popups/secondchance/card/primary_button";

struct Point {
    int x = 0;
    int y = 0;
};

// Where the tappable objects of an `objects` listing sit on the screen.
class ObjectPlaces {
public:
    explicit ObjectPlaces(std::vector<std::string> listing) : lines(std::move(listing)) {}

    // A quick finger on the object's centre.
    std::string TapAt(const std::string& path) const {
        const Point at = Centre(path);
        return "tap-at " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
    }

private:
    Point Centre(const std::string& path) const {
        for (const auto& line : lines) {
            if (line.rfind(path + " ", 0) != 0) continue;
            std::istringstream in(line.substr(path.size()));
            float x = 0, y = 0, width = 0, height = 0;
            in >> x >> y >> width >> height;
            return {static_cast<int>(x + width / 2), static_cast<int>(y + height / 2)};
        }
        ADD_FAILURE() << "no tappable object " << path;
        return {};
    }
    std::vector<std::string> lines;
};

// The easy game the seed draws, probed once per test: its level, its mistake
// limit and where the board's objects are.
class PopupRaceScript : public testing::Test {
protected:
    void SetUp() override {
        GameRun probe;
        const auto output = probe.Play(std::string(CHOOSE_EASY) + "state\nobjects\nquit\n", SEEDED);
        ASSERT_EQ(output.exitCode, 0) << output.err;
        ASSERT_EQ(output.states.size(), 1u) << output.out;
        record = output.states[0]["level"];
        places.emplace(output.lines);
        limit = record["totalMistakes"].get<int>();
        open = Level().OpenCells();
        ASSERT_GE(open.size(), static_cast<std::size_t>(limit + 1));
    }

    PlayedLevel Level() const { return PlayedLevel(record); }
    std::string TapDigitAt(int digit) const {
        return places->TapAt("game/number_pad/digit_" + std::to_string(digit));
    }
    std::string TapCellAt(int row, int col) const {
        return places->TapAt("game/board/cells/cell_" + std::to_string(row) + "_" + std::to_string(col));
    }
    // One wrong digit into each of the first `count` open cells, from `first` on.
    std::string Mistakes(int count, std::size_t first = 0) const {
        std::string steps;
        for (std::size_t i = first; i < first + static_cast<std::size_t>(count); ++i)
            steps += CellStep(open[i].first, open[i].second) +
                     DigitStep(Level().WrongDigit(open[i].first, open[i].second));
        return steps;
    }

    Json record;
    std::optional<ObjectPlaces> places;
    int limit = 0;
    std::vector<std::pair<int, int>> open;
};

// Wrong digits into one cell, each tapped the moment the one before is done,
// until the mistake limit opens the second chance; every further tap lands
// on the popup while it fades in.
TEST_F(PopupRaceScript, TapsWhileAPopupOpensNeverReachTheBoardOrThePad) {
    const auto [row, col] = open[0];
    const auto [otherRow, otherCol] = open[1];
    const int right = Level().Solution(row, col);

    std::string script = std::string(CHOOSE_EASY) + CellStep(row, col);
    int lastCounted = 0;
    for (int i = 0, digit = right % 9 + 1; i < limit + 2; ++i, digit = digit % 9 + 1) {
        if (digit == right) digit = digit % 9 + 1;
        script += TapDigitAt(digit);
        if (i == limit - 1) lastCounted = digit;
        if (i == limit) script += TapCellAt(otherRow, otherCol);
    }
    script += "wait 0.5\nstate\nquit\n";

    GameRun run;
    const auto played = run.Play(script, SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Json& state = played.LastState();
    EXPECT_EQ(state["popups"], Json::array({"secondchance"}));
    EXPECT_EQ(state["level"]["currentMistakes"], limit) << "no mistake beyond the limit";
    EXPECT_EQ(state["selected"], Json::array({row, col})) << "the board took no tap under the popup";
    EXPECT_EQ(PlayedLevel(state["level"]).Placed(row, col), lastCounted) << "the pad took no tap either";
}

// "Keep playing" (a house video watched to its end) takes one mistake back
// however quickly it is tapped twice, and the second tap does not fall
// through to the board under the button.
TEST_F(PopupRaceScript, ADoubleTapOnAPopupButtonAnswersItOnce) {
    const std::string asked = std::string(CHOOSE_EASY) + Mistakes(limit) + "wait 0.5\n";
    GameRun probe;
    const auto shown = probe.Play(asked + "objects\nquit\n", SEEDED);
    ASSERT_EQ(shown.exitCode, 0) << shown.err;

    GameRun run;
    const auto played =
        run.Play(asked + "tap " + KEEP_PLAYING + "\n" + ObjectPlaces(shown.lines).TapAt(KEEP_PLAYING) +
                     WATCH_HOUSE_VIDEO + "state\nquit\n",
                 SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    const Json& state = played.LastState();
    EXPECT_EQ(state["popups"], Json::array());
    EXPECT_EQ(state["level"]["currentMistakes"], limit - 1) << "one mistake taken back, not two";
    const auto [lastRow, lastCol] = open[static_cast<std::size_t>(limit - 1)];
    EXPECT_EQ(state["selected"], Json::array({lastRow, lastCol}));
}

// The pause popup closes on the back key like its Resume; the second chance
// asks a question and ignores it.
TEST_F(PopupRaceScript, TheBackKeyClosesThePausePopupButNotAQuestion) {
    const auto [row, col] = open[0];
    const std::string script = std::string(CHOOSE_EASY) + CellStep(row, col) +
                               DigitStep(Level().Solution(row, col)) + PAUSE +
                               "back\nwait 0.5\nstate\nwait 2\nstate\n" + Mistakes(limit, 1) +
                               "wait 0.5\nback\nwait 0.5\nstate\nquit\n";
    GameRun run;
    const auto played = run.Play(script, SEEDED);
    ASSERT_EQ(played.exitCode, 0) << played.err;
    ASSERT_EQ(played.states.size(), 3u) << played.out;
    const Json& resumed = played.states[0];
    EXPECT_EQ(resumed["screen"], "game");
    EXPECT_EQ(resumed["popups"], Json::array()) << "back closed the pause popup";
    EXPECT_GT(played.states[1]["level"]["playedTime"].get<float>(),
              resumed["level"]["playedTime"].get<float>())
        << "and the clock runs again";
    const Json& asked = played.states[2];
    EXPECT_EQ(asked["screen"], "game");
    EXPECT_EQ(asked["popups"], Json::array({"secondchance"})) << "a question waits for its answer";
}

// The layout keeps its 9:16 shape; a 20:9 phone gets bars above and below,
// and a popup's dimming must darken them with the rest.
TEST(PopupDimmingScript, CoversTallAndWideWindows) {
    struct Window {
        const char* size;
        int width, height;
        Point bar;  // a pixel of a letterbox bar, or of the screen's plain background
    };
    const Window windows[] = {{"540x960", 540, 960, {10, 10}},
                              {"540x1200", 540, 1200, {270, 10}},
                              {"1000x960", 1000, 960, {10, 480}}};
    for (const Window& window : windows) {
        SCOPED_TRACE(window.size);
        GameRun run;
        const auto before = run.File("before.png");
        const auto dimmed = run.File("dimmed.png");
        const auto played =
            run.Play("wait 1\nscreenshot " + before.string() +
                         "\ntap menu/settings_button\nwait 0.5\nscreenshot " + dimmed.string() + "\nquit\n",
                     {"--size", window.size});
        ASSERT_EQ(played.exitCode, 0) << played.err;
        const auto plain = engine::PngPixels::Load(before.string());
        const auto dark = engine::PngPixels::Load(dimmed.string());
        ASSERT_TRUE(plain && dark);
        ASSERT_EQ(dark->Width(), window.width);
        ASSERT_EQ(dark->Height(), window.height);
        EXPECT_GT(plain->ColorAt(window.bar.x, window.bar.y).r, 0.9f) << "the light theme's background";
        EXPECT_LT(dark->ColorAt(window.bar.x, window.bar.y).r, 0.7f) << "dimmed under the popup";
    }
}

}  // namespace
