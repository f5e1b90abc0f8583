// The one reader of every mode's resume record: what it hands back for each
// kind of stored text, and that a damaged one is named in the log and leaves
// the other keys alone.
#include <gtest/gtest.h>

#include <string>

#include "PlayAssets.h"
#include "PlayTestSupport.h"
#include "play/ResumeRecordReader.h"
#include "puzzle/SudokuLevelData.h"
#include "shared/SaveAndLoadData.h"

namespace {

using playtest::LogCapture;

constexpr const char* KEY = "Journey_5";
constexpr const char* OTHER_KEY = "Journey_6";
constexpr const char* WHOSE = "[JourneyGameMode] The stored game of level 5";

// One text all along: a new record draws its own digit shift.
const std::string& GameText() {
    static const std::string text = [] {
        SudokuLevelData record(playtest::DiagonalCluesLine());
        record.numClueRandom = 3;
        record.playedTime = 30.0f;
        return record.ToJson();
    }();
    return text;
}

struct StoredTextRow {
    const char* name;
    std::string text;  // "<none>": the key was never written
    bool resumable;
    bool loggedAsDamaged;
};
void PrintTo(const StoredTextRow& row, std::ostream* out) { *out << row.name; }

class ResumeRecordReaderTest : public testing::TestWithParam<StoredTextRow> {
protected:
    playtest::PlayAssets assets;
};

TEST_P(ResumeRecordReaderTest, HandsBackAFreshRecordForAnythingItCannotResume) {
    const StoredTextRow& row = GetParam();
    if (row.text != "<none>") SaveAndLoadData::SaveString(KEY, row.text);
    SaveAndLoadData::SaveString(OTHER_KEY, GameText());
    LogCapture log;
    const auto loaded = ResumeRecordReader::Load(KEY, WHOSE);
    ASSERT_NE(loaded.record, nullptr);
    EXPECT_EQ(loaded.resumable, row.resumable);
    EXPECT_EQ(loaded.record->HasGame(), row.resumable);
    if (row.resumable) EXPECT_EQ(loaded.record->playedTime, 30.0f);
    EXPECT_EQ(log.Contains(std::string(WHOSE) + " cannot be read"), row.loggedAsDamaged)
        << testing::PrintToString(log.lines);
    EXPECT_EQ(SaveAndLoadData::GetString(OTHER_KEY, ""), GameText()) << "the other key is untouched";
}

INSTANTIATE_TEST_SUITE_P(
    StoredTexts, ResumeRecordReaderTest,
    testing::Values(StoredTextRow{"a_game", GameText(), true, false},
                    StoredTextRow{"never_written", "<none>", false, false},
                    StoredTextRow{"cleared_after_its_end", "", false, false},
                    StoredTextRow{"an_empty_record", SudokuLevelData().ToJson(), false, false},
                    StoredTextRow{"cut_off", R"({"gridSize":9,"rows":3,"cols":3,"cellsData":[)", false, true},
                    StoredTextRow{"not_json", "Journey", false, true},
                    StoredTextRow{"a_json_array", "[1,2,3]", false, true},
                    StoredTextRow{"tables_of_another_size", R"({"gridSize":9,"rows":3,"cols":3})", false, true}),
    [](const testing::TestParamInfo<StoredTextRow>& row) { return std::string(row.param.name); });

}  // namespace
