// The int range table: the last matching range wins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "util/SearchIntValueInRangeIntSO.h"

namespace {

TEST(SearchIntValueInRangeIntSO, TheLastMatchingRangeWins) {
    SearchIntValueInRangeIntSO table;
    table.comparisonsInRangeType = ComparisonsInRangeType::Min_Equal_And_Max_Equal;
    // The fields are min, max and returned value. Key 8 lies in 1..10, 5..20 and 8..9, so the
    // third range gives 300; key 15 lies only in 5..20 and gives 200.
    table.ranges = {{1, 10, 100}, {5, 20, 200}, {8, 9, 300}};
    EXPECT_EQ(table.Search(3), 100);
    EXPECT_EQ(table.Search(6), 200);  // two match, the later wins
    EXPECT_EQ(table.Search(8), 300);  // three match
    EXPECT_EQ(table.Search(15), 200);
    EXPECT_EQ(table.currentValue, 200);
}

// The fallback goes by position in the table, not by distance: -5 is nearer to 1..10 but still
// gives 200, the value of the last range.
TEST(SearchIntValueInRangeIntSO, WithoutAMatchTheLastRangesValueIsUsed) {
    SearchIntValueInRangeIntSO table;
    table.ranges = {{1, 10, 100}, {11, 20, 200}};
    EXPECT_EQ(table.Search(99), 200);
    EXPECT_EQ(table.Search(-5), 200);
    EXPECT_EQ(table.currentValue, 200);
}

// With no range to fall back on, the result is -1, and currentValue takes it as well.
TEST(SearchIntValueInRangeIntSO, AnEmptyTableGivesMinusOne) {
    SearchIntValueInRangeIntSO table;
    EXPECT_EQ(table.Search(1), -1);
    EXPECT_EQ(table.currentValue, -1);
}

TEST(SearchIntValueInRangeIntSO, TheFourComparisonsTreatTheBoundsAsNamed) {
    // A second range catches the keys the first refuses; its value is 0.
    auto at = [](ComparisonsInRangeType type, int key) {
        SearchIntValueInRangeIntSO table;
        table.comparisonsInRangeType = type;
        // The wide range has to come first. The later match wins, so with the order swapped the
        // wide range would hide the narrow one and give 0 for these keys.
        table.ranges = {{-1000, 1000, 0}, {5, 10, 1}};
        return table.Search(key);
    };
    using C = ComparisonsInRangeType;
    EXPECT_EQ(at(C::Min_Equal_And_Max_Equal, 5), 1);
    EXPECT_EQ(at(C::Min_Equal_And_Max_Equal, 10), 1);
    EXPECT_EQ(at(C::Min_Not_Equal_And_Max_Not_Equal, 5), 0);
    EXPECT_EQ(at(C::Min_Not_Equal_And_Max_Not_Equal, 10), 0);
    EXPECT_EQ(at(C::Min_Not_Equal_And_Max_Not_Equal, 6), 1);
    EXPECT_EQ(at(C::Min_Equal_And_Max_Not_Equal, 5), 1);
    // Key 10 is refused by 5..10 because the maximum is excluded, so the wide range answers with
    // 0.
    EXPECT_EQ(at(C::Min_Equal_And_Max_Not_Equal, 10), 0);
    EXPECT_EQ(at(C::Min_Not_Equal_And_Max_Equal, 5), 0);
    EXPECT_EQ(at(C::Min_Not_Equal_And_Max_Equal, 10), 1);
}

TEST(SearchIntValueInRangeIntSO, ReadsItsDataFile) {
    SearchIntValueInRangeIntSO table;
    // Comparison type 2 includes the minimum and excludes the maximum. The ranges share the bound
    // 5, so key 5 leaves the first range and gets 250 from the second, while key 4 still gets 100.
    table.Configure(nlohmann::ordered_json::parse(R"({"type": "SearchIntValueInRangeIntSO",
        "comparisonsInRangeType": 2,
        "ranges": [{"min": 1, "max": 5, "returnValue": 100}, {"min": 5, "max": 10, "returnValue": 250}]})"));
    EXPECT_EQ(table.comparisonsInRangeType, ComparisonsInRangeType::Min_Equal_And_Max_Not_Equal);
    ASSERT_EQ(table.ranges.size(), 2u);
    EXPECT_EQ(table.Search(5), 250);
    EXPECT_EQ(table.Search(4), 100);

    SearchIntValueInRangeIntSO bad;
    // Neither value is usable: 9 names no comparison type and 3 is not an array. The table keeps
    // its default comparison and has no ranges.
    bad.Configure(nlohmann::ordered_json::parse(R"({"comparisonsInRangeType": 9, "ranges": 3})"));
    EXPECT_EQ(bad.comparisonsInRangeType, ComparisonsInRangeType::Min_Equal_And_Max_Equal);
    EXPECT_TRUE(bad.ranges.empty());
}

}  // namespace
