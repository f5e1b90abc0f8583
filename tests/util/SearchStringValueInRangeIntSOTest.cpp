// The string range table: the int table's scan, but an empty result falls
// back to the FIRST range's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/SearchStringValueInRangeIntSO.h"

namespace {

using C = ComparisonsInRangeType;

struct Case {
    C type;
    int key;
    std::string expected;
};

// "wide" covers everything; "mid" is 5..10 with the bounds as the type says;
// "blank" matches 20 with an empty text.
void Fill(SearchStringValueInRangeIntSO& table, C type) {
    table.comparisonsInRangeType = type;
    table.ranges = {
        {"first", 100, 200, "first"}, {"wide", 0, 50, "wide"}, {"mid", 5, 10, "mid"}, {"blank", 20, 20, ""}};
}

TEST(SearchStringValueInRangeIntSO, ComparisonsLastMatchAndTheFirstRangeAsFallback) {
    const std::vector<Case> cases = {
        {C::Min_Equal_And_Max_Equal, 5, "mid"},  // both bounds held
        {C::Min_Equal_And_Max_Equal, 10, "mid"},
        {C::Min_Equal_And_Max_Equal, 7, "mid"},  // wide and mid match: the later wins
        {C::Min_Equal_And_Max_Equal, 3, "wide"},
        {C::Min_Not_Equal_And_Max_Not_Equal, 5, "wide"},  // neither bound held
        {C::Min_Not_Equal_And_Max_Not_Equal, 10, "wide"},
        {C::Min_Not_Equal_And_Max_Not_Equal, 6, "mid"},
        {C::Min_Equal_And_Max_Not_Equal, 5, "mid"},
        {C::Min_Equal_And_Max_Not_Equal, 10, "wide"},
        {C::Min_Not_Equal_And_Max_Equal, 5, "wide"},
        {C::Min_Not_Equal_And_Max_Equal, 10, "mid"},
        {C::Min_Equal_And_Max_Equal, 20, "first"},   // a match with an empty text
        {C::Min_Equal_And_Max_Equal, 999, "first"},  // no match at all
        {C::Min_Equal_And_Max_Equal, -7, "first"},
        {C::Min_Equal_And_Max_Equal, 150, "first"},  // the first range itself
    };
    for (const Case& c : cases) {
        SearchStringValueInRangeIntSO table;
        Fill(table, c.type);
        EXPECT_EQ(table.Search(c.key), c.expected) << "type " << static_cast<int>(c.type) << " key " << c.key;
        EXPECT_EQ(table.currentValue, c.expected);
    }
}

TEST(SearchStringValueInRangeIntSO, AnEmptyTableGivesTheEmptyText) {
    SearchStringValueInRangeIntSO table;
    table.currentValue = "stale";
    EXPECT_EQ(table.Search(3), "");
    EXPECT_EQ(table.currentValue, "");
}

TEST(SearchStringValueInRangeIntSO, ReadsItsDataFileAndKeepsTheDefaultsOfABadOne) {
    SearchStringValueInRangeIntSO table;
    table.Configure(nlohmann::ordered_json::parse(R"({"type": "SearchStringValueInRangeIntSO",
        "comparisonsInRangeType": 2,
        "ranges": [{"description": "start", "min": 1, "max": 3, "returnValue": "a"},
                   {"min": 3, "max": 6, "returnValue": "b"}]})"));
    EXPECT_EQ(table.comparisonsInRangeType, C::Min_Equal_And_Max_Not_Equal);
    ASSERT_EQ(table.ranges.size(), 2u);
    EXPECT_EQ(table.ranges[0].description, "start");
    EXPECT_EQ(table.Search(3), "b");
    EXPECT_EQ(table.Search(2), "a");

    SearchStringValueInRangeIntSO bad;
    bad.Configure(nlohmann::ordered_json::parse(R"({"comparisonsInRangeType": -1, "ranges": {"min": 1}})"));
    EXPECT_EQ(bad.comparisonsInRangeType, C::Min_Equal_And_Max_Equal);
    EXPECT_TRUE(bad.ranges.empty());
}

}  // namespace
