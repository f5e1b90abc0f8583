// The monkey: random taps over every object that reacts on whatever screen
// shows, the back key, the app sent to the background and brought back, over
// runs that start at dates going forward and back. The game must run every
// step, quit cleanly (a sanitizer report fails the run) and start again on
// what it stored, with sound statistics and resources.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>

#include "GameRun.h"
#include "SoakSize.h"

namespace {

using script_test::GameRun;
using script_test::SoakSize;
using Json = nlohmann::ordered_json;

// A date between 2025 and 2028, at any hour: consecutive runs jump forward and back.
std::string RandomDate(std::mt19937& random) {
    std::uniform_int_distribution<int> year(2025, 2028), month(1, 12), day(1, 28), hour(0, 23);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d", year(random), month(random), day(random),
                  hour(random), hour(random) * 2);
    return text;
}

void ExpectSoundState(const Json& state, const std::string& where) {
    const Json& resources = state["resources"];
    EXPECT_GE(resources["hints"].get<int>(), 0) << where;
    EXPECT_GE(resources["lives"].get<int>(), 0) << where;
    EXPECT_LE(resources["lives"].get<int>(), 5) << where;
    for (const Json& record : state["statistics"]) {
        EXPECT_LE(record["gamesWon"].get<int>() + record["gamesLose"].get<int>(), record["gamesStarted"].get<int>())
            << where << ": " << record.dump();
        EXPECT_LE(record["winRate"].get<int>(), 100) << where;
    }
    if (state["level"].is_object()) {
        EXPECT_GE(state["level"]["totalMistakes"].get<int>(), 1) << where;
        EXPECT_LE(state["level"]["currentMistakes"], state["level"]["totalMistakes"]) << where;
    }
}

TEST(MonkeyScript, RandomPlayOverEveryScreenKeepsTheGameSound) {
    const int runs = SoakSize("SUDOKU_MONKEY_RUNS", 2, 2);
    const int steps = SoakSize("SUDOKU_MONKEY_STEPS", 80, 30);
    const int seed = SoakSize("SUDOKU_MONKEY_SEED", 1, 1);
    std::mt19937 random(static_cast<unsigned>(seed));
    GameRun run;
    long stepsRun = 0;
    for (int i = 0; i < runs; ++i) {
        const std::string date = RandomDate(random);
        const std::string where = "run " + std::to_string(i) + " at " + date + " (seed " + std::to_string(seed) + ")";
        const auto played = run.Play("wait 1\nmonkey " + std::to_string(steps) + " " +
                                         std::to_string(seed * 1000 + i) + "\nwait 1\nstate\nquit\n",
                                     {"--date", date, "--seed", std::to_string(seed + i)});
        ASSERT_EQ(played.exitCode, 0) << where << "\n" << played.err;
        ASSERT_EQ(played.states.size(), 1u) << where << "\n" << played.out;
        ExpectSoundState(played.LastState(), where);
        for (const auto& line : played.lines)
            if (line.rfind("monkey: ", 0) == 0) stepsRun += std::atol(line.c_str() + 8);
    }
    // The figures scripts/soak.sh writes down.
    std::cout << "monkey figures: " << runs << " runs, " << stepsRun << " steps\n";
    EXPECT_EQ(stepsRun, static_cast<long>(runs) * steps);
}

}  // namespace
