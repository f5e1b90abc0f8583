// The JSON record mechanism: key order, lists, enums, nested records, and
// reading that keeps defaults and never throws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "storage/StorageTestSupport.h"

namespace records::inner {

// The gap before Blue tells a value from a position: Blue must be written as 7, not 2.
enum class Tint { Red = 0, Green = 1, Blue = 7 };
// An unscoped enum with a one byte base, so the tests cover both kinds of enum and a value that is
// out of range for the base.
enum Plain : std::uint8_t { Small = 3 };

// Both defaults differ from zero and false, so a kept default cannot be mistaken for a field that
// was cleared.
struct Note {
    int digit = 5;
    bool on = true;
};
// The order of this list is the order of the keys in the text.
SUDOKU_JSON_RECORD(Note, digit, on)

// Fields on purpose not in alphabetical order.
struct Cell {
    int zeta = -1;
    std::string alpha = "a";
    float middle = 0.25f;
    Tint tint = Tint::Blue;
    std::vector<int> numbers;
    std::vector<Note> notes;
    Note main;
};
SUDOKU_JSON_RECORD(Cell, zeta, alpha, middle, tint, numbers, notes, main)

}  // namespace records::inner

namespace records::outer {

// A record of another namespace using the records above, with the in-class form.
class Board {
public:
    std::vector<std::vector<int>> grid;
    std::vector<inner::Cell> cells;
    inner::Plain plain = inner::Small;
    double playedTime = 0;
    std::int8_t tiny = 1;
    // Not empty by default, which lets the tests tell an empty list that was read from a list that
    // was left alone.
    std::vector<std::string> names{"one"};

    SUDOKU_JSON_RECORD_FRIEND(Board, grid, cells, plain, playedTime, tiny, names)
};

}  // namespace records::outer

struct GlobalRecord {
    int value = 9;
};
SUDOKU_JSON_RECORD(GlobalRecord, value)

namespace {

using records::inner::Cell;
using records::inner::Note;
using records::inner::Tint;
using records::outer::Board;
using storage_test::LogCapture;

TEST(JsonRecord, KeysComeInDeclarationOrder) {
    Cell cell;
    // A sorted JSON object would start with alpha; zeta in front shows that the order of the field
    // list is kept.
    EXPECT_EQ(
        engine::ToJsonText(cell),
        R"({"zeta":-1,"alpha":"a","middle":0.25,"tint":7,"numbers":[],"notes":[],"main":{"digit":5,"on":true}})");
}

TEST(JsonRecord, ListsAreArraysEnumsIntsAndFloatsShort) {
    Board board;
    board.grid = {{1, 2}, {}, {3}};
    board.cells.resize(1);
    // 0.1f widened to double would print as 0.10000000149011612. The text below expects the short
    // form that still reads back as the same float.
    board.cells[0].middle = 0.1f;
    board.cells[0].notes = {Note{1, false}};
    board.playedTime = 12.5;
    EXPECT_EQ(
        engine::ToJsonText(board),
        R"({"grid":[[1,2],[],[3]],"cells":[{"zeta":-1,"alpha":"a","middle":0.1,"tint":7,"numbers":[],)"
        R"("notes":[{"digit":1,"on":false}],"main":{"digit":5,"on":true}}],"plain":3,"playedTime":12.5,)"
        R"("tiny":1,"names":["one"]})");
}

// Comparing the two texts covers all fields at once, but a value lost while writing would be
// missing from both, so some fields are also checked directly.
TEST(JsonRecord, ARecordReadsBackWhatWasWritten) {
    Board board;
    board.grid = {{9, 8, 7}, {6}};
    board.cells.resize(2);
    board.cells[1].zeta = 42;
    // UTF-8 text of several bytes per character next to quotes that need escaping.
    board.cells[1].alpha = "\xE6\x95\xB0\xE7\x8B\xAC \"quoted\"";
    board.cells[1].middle = 1.0f / 3.0f;
    board.cells[1].tint = Tint::Green;
    board.cells[1].numbers = {1, -2, 3};
    board.cells[1].notes = {Note{2, false}, Note{3, true}};
    board.playedTime = 123.456;
    board.tiny = -5;
    // An empty list in the text must replace the default {"one"}; it does not count as a missing
    // value.
    board.names = {};

    Board read;
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(board), read));
    EXPECT_EQ(engine::ToJsonText(read), engine::ToJsonText(board));
    EXPECT_EQ(read.cells[1].middle, 1.0f / 3.0f);
    EXPECT_EQ(read.cells[1].tint, Tint::Green);
    EXPECT_EQ(read.cells[1].notes[1].digit, 3);
    EXPECT_TRUE(read.names.empty());
}

TEST(JsonRecord, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    Cell cell;
    LogCapture log;
    // The nested record follows the same rule: main gets digit 8 from the text, while on is not
    // mentioned and stays true. Neither missing nor unknown keys may write a log line.
    ASSERT_TRUE(engine::FromJsonText(
        R"({"unknown":[1,2],"alpha":"b","extra":{"x":1},"main":{"digit":8,"more":0}})", cell));
    EXPECT_EQ(cell.alpha, "b");
    EXPECT_EQ(cell.zeta, -1);
    EXPECT_EQ(cell.middle, 0.25f);
    EXPECT_EQ(cell.tint, Tint::Blue);
    EXPECT_EQ(cell.main.digit, 8);
    EXPECT_TRUE(cell.main.on);
    EXPECT_TRUE(log.lines.empty()) << log.All();

    Cell empty;
    ASSERT_TRUE(engine::FromJsonText("{}", empty));
    EXPECT_EQ(engine::ToJsonText(empty), engine::ToJsonText(Cell{}));
}

// A missing key keeps what the record holds at that moment, not the default of its type: zeta
// stays 100 and does not go back to -1. A caller that wants defaults has to pass a fresh record.
TEST(JsonRecord, ReadingFillsTheRecordInPlace) {
    Cell cell;
    cell.zeta = 100;
    cell.numbers = {4};
    ASSERT_TRUE(engine::FromJsonText(R"({"alpha":"z"})", cell));
    EXPECT_EQ(cell.zeta, 100);
    EXPECT_EQ(cell.numbers, std::vector<int>{4});
    EXPECT_EQ(cell.alpha, "z");
}

TEST(JsonRecord, NullAndWrongTypedValuesKeepTheDefault) {
    Board board;
    // Wrong values do not make the read fail: it returns true and each bad field is skipped on its
    // own. The -1 for plain does not fit its unsigned base, so Small stays.
    ASSERT_TRUE(engine::FromJsonText(
        R"({"grid":null,"cells":{"not":"a list"},"names":null,"playedTime":"soon","tiny":1000,"plain":-1})",
        board));
    EXPECT_TRUE(board.grid.empty());
    EXPECT_TRUE(board.cells.empty());
    EXPECT_EQ(board.names, std::vector<std::string>{"one"});
    EXPECT_EQ(board.playedTime, 0);
    EXPECT_EQ(board.tiny, 1);  // 1000 does not fit an int8
    EXPECT_EQ(board.plain, records::inner::Small);

    Cell cell;
    // No conversions are tried: 3.5 is not cut to 3, true is not a number, and an enum is not
    // accepted by its name, so tint stays Blue.
    ASSERT_TRUE(engine::FromJsonText(
        R"({"zeta":3.5,"alpha":7,"middle":true,"tint":"Red","numbers":"1,2","main":null,"notes":[null]})",
        cell));
    EXPECT_EQ(cell.zeta, -1);
    EXPECT_EQ(cell.alpha, "a");
    EXPECT_EQ(cell.middle, 0.25f);
    EXPECT_EQ(cell.tint, Tint::Blue);
    EXPECT_TRUE(cell.numbers.empty());
    EXPECT_EQ(cell.main.digit, 5);
    ASSERT_EQ(cell.notes.size(), 1u);  // a bad element keeps its place, as a default element
    EXPECT_EQ(cell.notes[0].digit, 5);
}

// Inside a list a bad element becomes the empty value of the element type, 0 or "", and the others
// keep their index: [1,"x",3] reads as {1, 0, 3}. The list's own default {"one"} plays no part
// once the text holds a list.
TEST(JsonRecord, WrongElementsOfAListBecomeDefaultsInPlace) {
    Board board;
    ASSERT_TRUE(engine::FromJsonText(R"({"grid":[[1,"x",3],null,[4.0]],"names":["a",1,"c"]})", board));
    ASSERT_EQ(board.grid.size(), 3u);
    EXPECT_EQ(board.grid[0], (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(board.grid[1].empty());
    EXPECT_EQ(board.grid[2], std::vector<int>{4});  // 4.0 is a whole number
    EXPECT_EQ(board.names, (std::vector<std::string>{"a", "", "c"}));
}

TEST(JsonRecord, MalformedTextIsALogLineAndAnUntouchedRecord) {
    // Some of these are valid JSON, such as [1,2], null and 17, but they are not an object and so
    // cannot fill a record. "{}x" has a good start and is refused for what follows it.
    const char* texts[] = {"", "{", "not json", R"({"zeta":})", "{}x", "[1,2]", "null", "17", R"("text")"};
    for (const char* text : texts) {
        Cell cell;
        cell.zeta = 77;
        // A new capture for each text, so the count of one line below belongs to this text alone.
        LogCapture log;
        EXPECT_FALSE(engine::FromJsonText(text, cell, "key_test")) << text;
        EXPECT_EQ(cell.zeta, 77) << text;
        // A find result of 0 means that the text starts with this, so the record still writes as
        // before.
        EXPECT_EQ(engine::ToJsonText(cell).find(R"({"zeta":77,)"), 0u);
        ASSERT_EQ(log.lines.size(), 1u) << text << "\n" << log.All();
        EXPECT_NE(log.lines[0].find("key_test"), std::string::npos) << log.lines[0];
    }
}

TEST(JsonRecord, TextThatIsNotUtf8IsWrittenWithoutThrowing) {
    Note note;
    Cell cell;
    // FF and FE cannot occur in UTF-8, and the JSON library's dump throws on such bytes by
    // default. The test asks for text that parses again and leaves open what the bad bytes turn
    // into.
    cell.alpha = "bad \xFF\xFE bytes";
    std::string text;
    EXPECT_NO_THROW(text = engine::ToJsonText(cell));
    Cell read;
    EXPECT_TRUE(engine::FromJsonText(text, read));
}

TEST(JsonRecord, ListsOfRecordsAndRecordsOfTheGlobalNamespace) {
    std::vector<Note> notes{{1, true}, {2, false}};
    EXPECT_EQ(engine::ToJsonText(notes), R"([{"digit":1,"on":true},{"digit":2,"on":false}])");
    std::vector<Note> read;
    // An array at the top is fine when the target is a list, although the same shape is refused
    // for a single record.
    ASSERT_TRUE(engine::FromJsonText(R"([{"digit":4}])", read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].digit, 4);
    EXPECT_TRUE(read[0].on);

    GlobalRecord global;
    EXPECT_EQ(engine::ToJsonText(global), R"({"value":9})");
    ASSERT_TRUE(engine::FromJsonText(R"({"value":-3})", global));
    EXPECT_EQ(global.value, -3);
}

TEST(JsonRecord, WorksWithOrderedJsonDirectly) {
    Cell cell;
    // Goes through the library's own conversions, without ToJsonText and FromJsonText, so a record
    // can also be part of a larger JSON value.
    nlohmann::ordered_json j = cell;
    EXPECT_EQ(j.begin().key(), "zeta");
    Cell back = j.get<Cell>();
    EXPECT_EQ(back.alpha, "a");
}

}  // namespace
