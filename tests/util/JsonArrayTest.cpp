// JsonArray: the "private_ad" wrapper of saved arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/storage/JsonRecord.h"
#include "util/JsonArray.h"

namespace {

struct Cage {
    int sum = 0;
    std::vector<int> cells;
    bool done = false;
};
// The names listed here become the JSON keys, written in this order, which the exact text
// comparison below relies on.
SUDOKU_JSON_RECORD(Cage, sum, cells, done)

TEST(JsonArray, WritesAnObjectWhoseOnlyKeyIsPrivateAd) {
    EXPECT_EQ(JsonArray::ToJson(std::vector<std::string>{"a", "b"}), R"({"private_ad":["a","b"]})");
    EXPECT_EQ(JsonArray::ToJson(std::vector<Cage>{{12, {1, 2}, false}}),
              R"({"private_ad":[{"sum":12,"cells":[1,2],"done":false}]})");
    EXPECT_EQ(JsonArray::ToJson(std::vector<Cage>{}), R"({"private_ad":[]})");
}

TEST(JsonArray, ReadsBackWhatItWrote) {
    std::vector<Cage> cages{{3, {0, 1}, true}, {17, {9, 10, 18}, false}};
    auto back = JsonArray::FromJson<Cage>(JsonArray::ToJson(cages));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].sum, 17);
    EXPECT_EQ(back[1].cells, (std::vector<int>{9, 10, 18}));
    EXPECT_TRUE(back[0].done);

    // Nested: the frozen variant stores two wrapped arrays as two strings.
    std::vector<std::string> outer{JsonArray::ToJson(cages), JsonArray::ToJson(std::vector<Cage>{})};
    // Each outer element is itself JSON text, stored as a string inside the new array. One read
    // gives the two texts back, and a second read of each text gives its cages.
    auto texts = JsonArray::FromJson<std::string>(JsonArray::ToJson(outer));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(JsonArray::FromJson<Cage>(texts[0]).size(), 2u);
    EXPECT_TRUE(JsonArray::FromJson<Cage>(texts[1]).empty());
}

TEST(JsonArray, BadTextGivesAnEmptyArrayAndALine) {
    int errors = 0;
    // The sink counts only error lines. Its lambda refers to the local counter, so it has to be
    // removed before the test returns, or a later log line would write to a dead variable.
    int sink = engine::Logger::AddSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Error) ++errors;
    });
    // The output starts with one cage so that the emptiness check proves that a failed read clears
    // old content.
    std::vector<Cage> out{Cage{}};
    EXPECT_FALSE(JsonArray::FromJson("not json", out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(JsonArray::FromJson(R"({"other":[1]})", out));
    EXPECT_FALSE(JsonArray::FromJson(R"([{"sum":1}])", out));  // the bare array is not the saved form
    EXPECT_FALSE(JsonArray::FromJson(R"({"private_ad":{}})", out));
    EXPECT_EQ(errors, 4);
    // An empty text is "nothing stored": no line.
    EXPECT_TRUE(JsonArray::FromJson("", out));
    EXPECT_EQ(errors, 4);
    engine::Logger::RemoveSink(sink);
}

// The 7 is not an object, yet it keeps its place as a default cage with sum 0, so the later
// element stays at index 2. The unknown key "extra" does not spoil its element.
TEST(JsonArray, ABadElementBecomesADefaultAndTheOthersStay) {
    auto cages = JsonArray::FromJson<Cage>(R"({"private_ad":[{"sum":5}, 7, {"sum":9, "extra":1}]})");
    ASSERT_EQ(cages.size(), 3u);
    EXPECT_EQ(cages[0].sum, 5);
    EXPECT_EQ(cages[1].sum, 0);
    EXPECT_EQ(cages[2].sum, 9);
}

}  // namespace
