// The contract of IPreferenceStore, written once as a table of cases and run
// against both backends. Every case checks its values, reopens the store (the
// SQLite one from its file; the memory one stays) and checks them again, so
// the file format is tested by the same table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/storage/IPreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "storage/StorageTestSupport.h"

namespace {

using engine::IPreferenceStore;
using storage_test::LogCapture;
using storage_test::TempFolder;

enum class Backend { Memory, Sqlite };

// Holds one store with its own folder and log. Each test builds a new one, so cases cannot see
// each other's keys.
class Harness {
public:
    // The members are built before the body runs, so the log is already capturing and the folder
    // exists when the store opens.
    explicit Harness(Backend kind) : backend(kind) { Open(); }

    // Ask again after Reopen: for SQLite the old store is destroyed there, and a reference kept
    // from before would dangle.
    IPreferenceStore& Store() { return *store; }
    // The store as the next start of the game sees it.
    void Reopen() {
        // The memory store has no file to come back from, and a new one would be empty.
        if (backend == Backend::Memory) return;
        store->EndFrame();
        // The old store has to go first. Assigning the new one in Open directly would build it
        // while the old one still had the file open.
        store.reset();
        Open();
    }

    Backend backend;
    LogCapture log;

private:
    void Open() {
        if (backend == Backend::Memory) {
            store = std::make_unique<engine::MemoryPreferenceStore>();
        } else {
            store = std::make_unique<engine::SqlitePreferenceStore>(folder / "preferences.db");
        }
    }

    // Declared before store and so destroyed after it: the database is closed before its folder
    // goes away.
    TempFolder folder;
    std::unique_ptr<IPreferenceStore> store;
};

// Runs `check` now and again after a reopen.
void CheckTwice(Harness& h, const std::function<void(IPreferenceStore&)>& check) {
    {
        // Adds the phase to failure messages, and the braces end it before the next phase starts.
        SCOPED_TRACE("before reopening");
        // The check runs twice on the same data, so it should just read, or reset what it counts
        // as the log check does.
        check(h.Store());
    }
    h.Reopen();
    {
        SCOPED_TRACE("after reopening");
        check(h.Store());
    }
}

// Compares bytes because == would take -0.0f for 0.0f and hide a lost sign.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// The name ends up in the test's name, so it has to be unique in the table and made of letters,
// digits and underscores.
struct ContractCase {
    const char* name;
    std::function<void(Harness&)> run;
};

const ContractCase CASES[] = {
    {"MissingKeyGivesTheDefault",
     [](Harness& h) {
         // The second pass also shows that reading with a default does not store that default:
         // HasKey is still false.
         CheckTwice(h, [](IPreferenceStore& s) {
             EXPECT_FALSE(s.HasKey("missing"));
             EXPECT_EQ(s.GetInt("missing", 7), 7);
             EXPECT_EQ(s.GetFloat("missing", 1.5f), 1.5f);
             EXPECT_EQ(s.GetString("missing", "none"), "none");
         });
         EXPECT_TRUE(h.log.lines.empty()) << h.log.All();
     }},
    {"IntsRoundTrip",
     [](Harness& h) {
         IPreferenceStore& s = h.Store();
         s.SetInt("zero", 0);
         s.SetInt("minus", -1);
         s.SetInt("min", std::numeric_limits<int>::min());
         s.SetInt("max", std::numeric_limits<int>::max());
         CheckTwice(h, [](IPreferenceStore& t) {
             // The defaults of 5 differ from the stored values, so a stored 0 cannot be confused
             // with a key that is missing.
             EXPECT_TRUE(t.HasKey("zero"));
             EXPECT_EQ(t.GetInt("zero", 5), 0);
             EXPECT_EQ(t.GetInt("minus", 5), -1);
             EXPECT_EQ(t.GetInt("min", 5), std::numeric_limits<int>::min());
             EXPECT_EQ(t.GetInt("max", 5), std::numeric_limits<int>::max());
         });
     }},
    {"FloatsRoundTripBitForBit",
     [](Harness& h) {
         // Values that a detour through text or rounding tends to lose: 0.1f has no exact binary
         // form, denorm_min can drop to zero, and -0.0f can lose its sign.
         const float values[] = {0.1f,
                                 -0.0f,
                                 123456.789f,
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity()};
         for (std::size_t i = 0; i < std::size(values); ++i)
             h.Store().SetFloat("f" + std::to_string(i), values[i]);
         // NaN is kept out of the table because its exact bits are not part of the contract.
         // SQLite turns a NaN bound as a number into NULL, so HasKey checks that the key itself
         // survives.
         h.Store().SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
         CheckTwice(h, [&](IPreferenceStore& s) {
             for (std::size_t i = 0; i < std::size(values); ++i)
                 EXPECT_TRUE(SameBits(s.GetFloat("f" + std::to_string(i), 9.0f), values[i])) << i;
             EXPECT_TRUE(s.HasKey("nan"));
             EXPECT_TRUE(std::isnan(s.GetFloat("nan", 9.0f)));
         });
         EXPECT_TRUE(h.log.lines.empty()) << h.log.All();
     }},
    {"StringsRoundTripByteForByte",
     [](Harness& h) {
         // The length is needed: built from the literal alone, the string would end at the zero
         // byte and hold just "a".
         const std::string withNul("a\0b", 3);
         // 1 << 20 is 1,048,576 bytes, far more than one database page holds.
         const std::string large(1 << 20, 'x');
         IPreferenceStore& s = h.Store();
         s.SetString("empty", "");
         s.SetString("unicode", "Sudoku \xC3\xA9t\xC3\xA9 \xE6\x95\xB0\xE7\x8B\xAC \xF0\x9F\x8E\xB2");
         s.SetString("nul", withNul);
         // Quotes and SQL words must come back as plain data.
         s.SetString("sql", "'); DROP TABLE preferences; --");
         s.SetString("json", R"({"a":[1,2,{"b":null}]})");
         s.SetString("large", large);
         CheckTwice(h, [&](IPreferenceStore& t) {
             EXPECT_TRUE(t.HasKey("empty"));
             // An empty string is a stored value, so the default must not take its place.
             EXPECT_EQ(t.GetString("empty", "default"), "");
             EXPECT_EQ(t.GetString("unicode", ""),
                       "Sudoku \xC3\xA9t\xC3\xA9 \xE6\x95\xB0\xE7\x8B\xAC \xF0\x9F\x8E\xB2");
             EXPECT_EQ(t.GetString("nul", ""), withNul);
             EXPECT_EQ(t.GetString("sql", ""), "'); DROP TABLE preferences; --");
             EXPECT_EQ(t.GetString("json", ""), R"({"a":[1,2,{"b":null}]})");
             EXPECT_EQ(t.GetString("large", ""), large);
         });
     }},
    {"KeysAreExactBytes",
     [](Harness& h) {
         IPreferenceStore& s = h.Store();
         // These three differ in case or in a trailing space, which a loose comparison would merge
         // into one key.
         s.SetInt("Key", 1);
         s.SetInt("key", 2);
         s.SetInt("key ", 3);
         s.SetInt("", 4);
         s.SetInt(std::string("k\0x", 3), 5);
         s.SetInt("'; DELETE FROM preferences; --", 6);
         s.SetInt("cl\xC3\xA9", 7);
         CheckTwice(h, [](IPreferenceStore& t) {
             EXPECT_EQ(t.GetInt("Key", 0), 1);
             EXPECT_EQ(t.GetInt("key", 0), 2);
             EXPECT_EQ(t.GetInt("key ", 0), 3);
             EXPECT_TRUE(t.HasKey(""));
             EXPECT_EQ(t.GetInt("", 0), 4);
             EXPECT_EQ(t.GetInt(std::string("k\0x", 3), 0), 5);
             // "k\0x" is stored above; finding "k" would mean that the key was cut at its zero
             // byte.
             EXPECT_FALSE(t.HasKey("k"));
             EXPECT_EQ(t.GetInt("'; DELETE FROM preferences; --", 0), 6);
             EXPECT_EQ(t.GetInt("cl\xC3\xA9", 0), 7);
         });
     }},
    {"OverwriteKeepsTheLastValue",
     [](Harness& h) {
         // Three writes with no EndFrame between them, then one more after a reopen, so
         // overwriting is tested on both waiting and saved values.
         IPreferenceStore& s = h.Store();
         s.SetInt("level", 1);
         s.SetInt("level", 2);
         s.SetInt("level", 3);
         EXPECT_EQ(s.GetInt("level", 0), 3);
         h.Reopen();
         h.Store().SetInt("level", 4);
         CheckTwice(h, [](IPreferenceStore& t) { EXPECT_EQ(t.GetInt("level", 0), 4); });
     }},
    {"AWriteOfAnotherKindReplacesTheValue",
     [](Harness& h) {
         h.Store().SetInt("mixed", 12);
         // Makes sure the int is already saved, so the string has to replace a stored value and
         // not just a waiting one.
         h.Reopen();
         h.Store().SetString("mixed", "twelve");
         CheckTwice(h, [](IPreferenceStore& s) { EXPECT_EQ(s.GetString("mixed", ""), "twelve"); });
     }},
    {"AValueOfAnotherKindReadsAsTheDefaultWithALogLine",
     [](Harness& h) {
         h.Store().SetFloat("volume", 0.5f);
         h.Store().SetInt("other", 3);
         CheckTwice(h, [&](IPreferenceStore& s) {
             // Needed because the check runs twice; without it the second pass would start from
             // the lines of the first.
             h.log.Clear();
             EXPECT_EQ(s.GetInt("volume", 9), 9);
             // ASSERT, since the next line reads element 0. It leaves this lambda alone, so the
             // other pass still runs.
             ASSERT_EQ(h.log.lines.size(), 1u) << h.log.All();
             EXPECT_NE(h.log.lines[0].find("volume"), std::string::npos) << h.log.lines[0];
             EXPECT_EQ(s.GetString("volume", "d"), "d");
             // Asking for the wrong kind once more logs once more, so the count goes from 1 to 2.
             EXPECT_EQ(h.log.lines.size(), 2u);
             // The stored value and the other keys are untouched.
             EXPECT_EQ(s.GetFloat("volume", 0.0f), 0.5f);
             EXPECT_EQ(s.GetInt("other", 0), 3);
             EXPECT_TRUE(s.HasKey("volume"));
         });
     }},
    {"DeleteKeyRemovesOnlyThatKey",
     [](Harness& h) {
         IPreferenceStore& s = h.Store();
         s.SetInt("a", 1);
         s.SetString("b", "two");
         // After this the deletes have to reach saved rows, not writes that are still waiting.
         h.Reopen();
         h.Store().DeleteKey("a");
         // Deleting a key that does not exist neither creates it nor writes a log line.
         h.Store().DeleteKey("never-there");
         CheckTwice(h, [](IPreferenceStore& t) {
             EXPECT_FALSE(t.HasKey("a"));
             EXPECT_EQ(t.GetInt("a", -5), -5);
             EXPECT_EQ(t.GetString("b", ""), "two");
             EXPECT_FALSE(t.HasKey("never-there"));
         });
         EXPECT_TRUE(h.log.lines.empty()) << h.log.All();
     }},
    {"SetThenDeleteInOneFrameLeavesNothing",
     [](Harness& h) {
         h.Store().SetInt("short-lived", 1);
         h.Store().DeleteKey("short-lived");
         // Three steps on one key within a frame. The last one counts, and with another kind than
         // the first, so neither the delete nor the old int may win.
         h.Store().SetInt("reborn", 1);
         h.Store().DeleteKey("reborn");
         h.Store().SetString("reborn", "again");
         CheckTwice(h, [](IPreferenceStore& s) {
             EXPECT_FALSE(s.HasKey("short-lived"));
             EXPECT_EQ(s.GetString("reborn", ""), "again");
         });
     }},
    {"ManyKeysInOneFrame",
     [](Harness& h) {
         // Nothing ends the frame inside the loop, so all 2000 writes are saved together by the
         // reopen.
         for (int i = 0; i < 2000; ++i) h.Store().SetInt("key_" + std::to_string(i), i * 3);
         CheckTwice(h, [](IPreferenceStore& s) {
             // The values run from 0 to 5997, so the default -1 marks a lost key. ASSERT stops at
             // the first one instead of reporting thousands.
             for (int i = 0; i < 2000; ++i) ASSERT_EQ(s.GetInt("key_" + std::to_string(i), -1), i * 3) << i;
         });
     }},
    {"WritesAreVisibleBeforeTheFrameEnds",
     [](Harness& h) {
         // No EndFrame and no reopen here: a read has to see the write at once.
         h.Store().SetString("now", "yes");
         EXPECT_TRUE(h.Store().HasKey("now"));
         EXPECT_EQ(h.Store().GetString("now", ""), "yes");
     }},
    {"EndFrameAndFlushWithNothingToDoAreHarmless",
     [](Harness& h) {
         // The first rounds run on an empty store; further down, the second Flush in a row has
         // nothing left to write.
         for (int i = 0; i < 3; ++i) {
             h.Store().EndFrame();
             h.Store().Flush();
         }
         h.Store().SetInt("after", 1);
         h.Store().Flush();
         h.Store().Flush();
         CheckTwice(h, [](IPreferenceStore& s) { EXPECT_EQ(s.GetInt("after", 0), 1); });
         EXPECT_TRUE(h.log.lines.empty()) << h.log.All();
     }},
};

// Builds the readable part of the test name: Memory with index 0 gives
// Memory_MissingKeyGivesTheDefault.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Backend, std::size_t>>& test) {
    return std::string(std::get<0>(test.param) == Backend::Memory ? "Memory_" : "Sqlite_") +
           CASES[std::get<1>(test.param)].name;
}

class PreferenceStoreContract : public ::testing::TestWithParam<std::tuple<Backend, std::size_t>> {};

TEST_P(PreferenceStoreContract, Holds) {
    auto [backend, index] = GetParam();
    Harness harness(backend);
    CASES[index].run(harness);
}

// Pairs both backends with each index of CASES. The range comes from the size of the table, so a
// new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Table, PreferenceStoreContract,
                         ::testing::Combine(::testing::Values(Backend::Memory, Backend::Sqlite),
                                            ::testing::Range<std::size_t>(0, std::size(CASES))),
                         CaseName);

}  // namespace
