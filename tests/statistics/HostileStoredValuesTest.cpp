// Every stored number the game reads back, set to what a hand-edited file, a
// wrapped counter or a broken write could leave: each costs only itself, with
// one log line, and never another stored value.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "StatisticsTestSupport.h"
#include "engine/core/Scene.h"
#include "progression/BoosterResource.h"
#include "progression/LevelAward.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/LifeResource.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourcesPathProgression.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveDataQuitGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "statistics/StatisticsContainer.h"
#include "statistics/StatisticsSceneBuilder.h"

namespace {

using statisticstest::StatisticsFixture;

// Runs one test body over a table of stored values that are out of range, contradict each other or
// come in floods. Each row first writes its bad value into the preference store; its check then
// loads or builds the objects that read it and compares what they hold. The body counts the log
// lines that contain the row's text and confirms that an unrelated entry is unchanged and that the
// store has not shrunk. Because exactly one line must match, a check should make the repair happen
// once.
constexpr const char* UNTOUCHED_KEY = "Normal_level_data_resume";
constexpr const char* UNTOUCHED_VALUE = "{\"seed\":42}";

// Gives the row lambdas the fixture's parts, since the table is built outside any test. It holds
// references, so it is valid only during the test that made it.
struct World {
    engine::MemoryPreferenceStore& store;
    engine::Scene& scene;
    std::function<void(float)> run;
};

// One row of the table. The store step runs before the log is cleared and the check after it, so
// only what the check causes is counted.
struct HostileValue {
    const char* name;
    std::function<void(engine::MemoryPreferenceStore&)> store;
    std::function<void(World&)> check;
    const char* logged;  // the one warning line, or part of it
};

// GoogleTest finds this by its name and the argument's type when it prints a parameter; without it
// the row would be shown as raw bytes.
void PrintTo(const HostileValue& value, std::ostream* out) {
    *out << value.name;
}

int Setting(const char* path) {
    return SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(path)->GetValue();
}

ProgressionObjects Resources(World& world) {
    auto made = ProgressionSceneBuilder::Build(world.scene.Root(), nullptr);
    // Lets the first frames pass, so that start-up work in the new objects is done before a check
    // reads them.
    world.run(0.1f);
    return made;
}

StatisticsContainer& Statistics(World& world) {
    world.scene.CreateObject("save_on_pause").AddComponent<SaveDataQuitGame>();
    return *StatisticsSceneBuilder::Build(world.scene.Root(), nullptr).container;
}

// Wraps records in the array layout of the stored text. The argument is a list of JSON values
// separated by commas, without one at the end; an empty string gives an empty array.
std::string Records(const std::string& inside) {
    return "{\"private_ad\":[" + inside + "]}";
}

// The comma after the name is already written, so fields must hold at least one field and must not
// begin with a comma. It replaces the whole stored text, leaving one record.
void StoreRecord(engine::MemoryPreferenceStore& store, const std::string& fields) {
    store.SetString("statistics_data", Records("{\"statisticsName\":\"Normal_Normal_2\"," + fields + "}"));
}

// Builds a new container on every call, so a check that needs several fields keeps the reference
// instead of calling again. Find's result is used unchecked: the record must have survived
// loading.
const StatisticsData& Record(World& world) {
    return *Statistics(world).Find("Normal_Normal_2");
}

class HostileStoredValues : public StatisticsFixture, public ::testing::WithParamInterface<HostileValue> {};

TEST_P(HostileStoredValues, CostOnlyThemselvesWithOneLogLine) {
    const HostileValue& row = GetParam();
    store.SetString(UNTOUCHED_KEY, UNTOUCHED_VALUE);
    row.store(store);
    // Taken after the row has stored its value, so the bad entry counts too. Loading may add
    // entries, hence the comparison with at least this size.
    const std::size_t before = store.Size();
    lines.clear();
    World world{store, *scene, [this](float seconds) { loop->RunSeconds(seconds); }};

    row.check(world);

    int matching = 0;
    // A substring match, so a row may give only the telling part of its line. A value reported
    // twice fails just like one not reported.
    for (const auto& line : lines) matching += line.find(row.logged) != std::string::npos ? 1 : 0;
    EXPECT_EQ(matching, 1) << "one line for the repaired value";
    EXPECT_EQ(store.GetString(UNTOUCHED_KEY, ""), UNTOUCHED_VALUE);
    EXPECT_GE(store.Size(), before) << "no stored value goes";
}

// Numbers with a range go to the nearest bound: a mistake limit of 0 becomes 1 and INT_MAX becomes
// 9. Language and theme are choices from a list, so 99 in 0..6 goes back to 0, not to 6. Counts in
// a record limit each other: 3 starts with 1 win leave at most 2 losses, so 9 becomes 2, and 1 win
// of 4 gives a rate of 25.
const HostileValue ROWS[] = {
    {"LanguageBeyondTheList", [](auto& s) { s.SetInt("settings_current_language_index", 99); },
     [](World&) { EXPECT_EQ(Setting(ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA), 0); },
     "\"settings_current_language_index\" holds 99, outside 0..6; using 0"},
    {"NegativeLanguage", [](auto& s) { s.SetInt("settings_current_language_index", -1); },
     [](World&) { EXPECT_EQ(Setting(ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA), 0); },
     "holds -1, outside 0..6; using 0"},
    {"ThemeBeyondTheList", [](auto& s) { s.SetInt("settings_current_theme_index", 7); },
     [](World&) { EXPECT_EQ(Setting(ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA), 0); },
     "\"settings_current_theme_index\" holds 7, outside 0..1; using 0"},
    {"NoMistakeAllowed", [](auto& s) { s.SetInt("settings_mistakes_limit_number", 0); },
     [](World& w) {
         EXPECT_EQ(Setting(ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA), 1);
         // The fallback is 0, so a missing entry fails here as well as one that was not corrected.
         EXPECT_EQ(w.store.GetInt("settings_mistakes_limit_number", 0), 1) << "written back";
     },
     "\"settings_mistakes_limit_number\" holds 0, outside 1..9; using 1"},
    {"MistakeLimitFarAbove", [](auto& s) { s.SetInt("settings_mistakes_limit_number", INT_MAX); },
     [](World&) { EXPECT_EQ(Setting(ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA), 9); },
     "outside 1..9; using 9"},
    {"LivesWrappedNegative", [](auto& s) { s.SetInt("resource_life", INT_MIN); },
     [](World& w) { EXPECT_EQ(Resources(w).lives->GetResourceValue(), 0); },
     "\"resource_life\" holds -2147483648, outside 0..5; using 0"},
    {"LivesAboveTheMaximum", [](auto& s) { s.SetInt("resource_life", 1000); },
     [](World& w) { EXPECT_EQ(Resources(w).lives->GetResourceValue(), 5); }, "holds 1000, outside 0..5; using 5"},
    {"HintsAtTheIntLimitSaturate", [](auto& s) { s.SetInt("resource_hint_booster", INT_MAX - 1); },
     [](World& w) {
         auto made = Resources(w);
         // From INT_MAX - 1, adding 5 stops at INT_MAX instead of wrapping, and taking 1 away then
         // gives INT_MAX - 1 again.
         made.hints->UpdateResource(5);
         EXPECT_EQ(made.hints->GetResourceValue(), INT_MAX);
         made.hints->UpdateResource(-1);
         EXPECT_EQ(made.hints->GetResourceValue(), INT_MAX - 1);
         w.store.SetInt("resource_hint_booster", -7);  // and then a wrapped one, read at the next start
         // The variable has already been loaded, so it has to load again to see the -7 now in the
         // store. This is what causes the row's one log line.
         SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(
             ResourcesPathProgression::HINT_BOOSTER_SAVE_AND_LOAD_DATA)
             ->Load();
     },
     "\"resource_hint_booster\" holds -7, outside 0..2147483647; using 0"},
    // The old experience key is read once into the player level; awards at
    // the int limit stop at the highest level, with its bar full.
    {"ExperienceAtTheIntLimitSaturates", [](auto& s) { s.SetInt("resource_exp_gained", INT_MIN + 3); },
     [](World& w) {
         auto made = Resources(w);
         EXPECT_EQ(made.experience->Level(), 1);
         EXPECT_EQ(made.experience->CurrentExp(), 0);
         // Two claims of INT_MAX cannot be added in an int, so the total has to be limited on the
         // way.
         made.experience->ClaimAmount(INT_MAX, false);
         made.experience->ClaimAmount(INT_MAX, false);
         EXPECT_EQ(made.experience->Level(), LevelAward::MAX_LEVEL);
         EXPECT_EQ(made.experience->CurrentExp(), made.experience->ExpLevelUp());
     },
     "\"resource_exp_gained\" holds -2147483645"},
    {"LevelBelowOne", [](auto& s) { s.SetInt("user_level", -5); },
     [](World& w) { EXPECT_EQ(Resources(w).experience->Level(), 1); }, "\"user_level\" holds -5"},
    {"MoreWinsThanGames", [](auto& s) { StoreRecord(s, "\"gamesStarted\":2,\"gamesWon\":102,\"winRate\":100"); },
     [](World& w) {
         // Wins are cut from 102 to the 2 games started. 2 of 2 gives 100, which is the stored
         // rate, so the rate needs no repair.
         const auto& record = Record(w);
         EXPECT_EQ(record.gamesWon, 2);
         EXPECT_EQ(record.winRate, 100);
     },
     "Normal_Normal_2: gamesWon was 102 (more than the games started); now 2"},
    {"WinRateTheCountsDoNotGive",
     [](auto& s) { StoreRecord(s, "\"gamesStarted\":4,\"gamesWon\":1,\"winRate\":5100"); },
     [](World& w) { EXPECT_EQ(Record(w).winRate, 25); }, "winRate was 5100 (not what the counts give); now 25"},
    {"MoreLossesThanGamesLeft",
     [](auto& s) { StoreRecord(s, "\"gamesStarted\":3,\"gamesWon\":1,\"gamesLose\":9,\"winRate\":33"); },
     [](World& w) { EXPECT_EQ(Record(w).gamesLose, 2); }, "gamesLose was 9"},
    {"StreakLongerThanTheWins",
     [](auto& s) {
         // All other figures agree, with 3 wins of 3 starts, a rate of 100 and a best streak of 3,
         // so only the running streak is lowered, to 3.
         StoreRecord(s, "\"gamesStarted\":3,\"gamesWon\":3,\"winRate\":100,\"bestWinsStreak\":3,"
                        "\"currentWinStreak\":2147483647");
     },
     [](World& w) { EXPECT_EQ(Record(w).currentWinStreak, 3); }, "currentWinStreak was 2147483647"},
    {"PlayedTimeOfAnotherAge", [](auto& s) { StoreRecord(s, "\"playedTime\":3.4e38"); },
     [](World& w) { EXPECT_EQ(Record(w).playedTime, 0.0f); }, "playedTime was 3.4e+38 s (not a time of play)"},
    {"PlayedTimeNegative", [](auto& s) { StoreRecord(s, "\"avgTime\":-5"); },
     [](World& w) { EXPECT_EQ(Record(w).avgTime, 0.0f); }, "avgTime was -5 s"},
    {"BestTimeAboveAThousandHours", [](auto& s) { StoreRecord(s, "\"bestTime\":3600001"); },
     [](World& w) { EXPECT_FALSE(Record(w).HasBestTime()); }, "bestTime was 3.6e+06 s"},
    {"RecordNoModeCanMake",
     [](auto& s) {
         // The first name has an impossible difficulty and the second an unknown mode; the third
         // is valid and must stay. Both losses share one log line that gives their number and the
         // first name.
         s.SetString("statistics_data",
                     Records("{\"statisticsName\":\"Normal_Normal_99\"},{\"statisticsName\":\"Chess_Normal_1\"},"
                             "{\"statisticsName\":\"Daily_Normal_3\",\"gamesStarted\":1}"));
     },
     [](World& w) {
         auto& container = Statistics(w);
         EXPECT_EQ(container.statisticsDatas.size(), 1u);
         EXPECT_EQ(container.Find("Daily_Normal_3")->gamesStarted, 1);
     },
     "2 stored records that no play mode, rule variant and difficulty can make (the first is "
     "\"Normal_Normal_99\") were dropped"},
    {"AFloodOfRecords",
     [](auto& s) {
         std::string inside = "{\"statisticsName\":\"Normal_Normal_1\",\"gamesStarted\":1}";
         // Every third record repeats Normal_Normal_1, 10000 in all, and the other 20000 have
         // numbers from 1001 up that no difficulty uses. The expected line counts only those
         // 20000.
         for (int i = 0; i < 30000; ++i)
             inside += ",{\"statisticsName\":\"Normal_Normal_" + std::to_string(i % 3 == 0 ? 1 : 1000 + i) + "\"}";
         s.SetString("statistics_data", Records(inside));
     },
     [](World& w) {
         auto& container = Statistics(w);
         EXPECT_EQ(container.statisticsDatas.size(), 1u);
         // The repeats carry no gamesStarted, so a 1 here shows that the first record was kept and
         // not overwritten.
         EXPECT_EQ(container.Find("Normal_Normal_1")->gamesStarted, 1);
     },
     "20000 stored records that no play mode"},
};

// The row name becomes the end of the test name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, HostileStoredValues, ::testing::ValuesIn(ROWS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
