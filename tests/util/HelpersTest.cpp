// Random helpers, LoopUtility and the scene hook wrappers.
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "util/LoopUtility.h"
#include "util/RandomFloatValue.h"
#include "util/RandomIntValue.h"
#include "util/RandomUtility.h"
#include "util/SceneEventCustom.h"
#include "util/SceneEventData.h"
#include "util/SceneEventParamData.h"

namespace {

// The global generator is seeded so that the draws are the same on each run. Then 2000 draws from
// 2 to 6 must give only 2, 3, 4 and 5.
TEST(RandomUtility, IntegersStayInTheHalfOpenRange) {
    engine::Random::Global().Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = RandomUtility::RandomInteger(2, 6);
        ASSERT_GE(value, 2);
        ASSERT_LT(value, 6);
        seen.insert(value);
    }
    // The bound checks alone would pass for a helper that returned 2 each time. Four distinct
    // values in the set show that the minimum and the last value below the maximum both come up.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(RandomUtility::RandomInteger(3, 3), 3);  // empty range: min
}

TEST(RandomUtility, FloatsStayInTheHalfOpenRangeAndRepeatWithTheSeed) {
    engine::Random::Global().Seed(11);
    std::vector<float> first;
    for (int i = 0; i < 500; ++i) {
        float value = RandomUtility::RandomFloat(-1.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LT(value, 1.0f);
        first.push_back(value);
    }
    // Seeding again with 11 restarts the sequence, so the second pass must make the same calls in
    // the same order. One extra draw in between would shift the values that follow.
    engine::Random::Global().Seed(11);
    for (float expected : first) ASSERT_EQ(RandomUtility::RandomFloat(-1.0f, 1.0f), expected);
}

TEST(RandomValues, KeepTheirLastDraw) {
    engine::Random::Global().Seed(3);
    RandomIntValue count{5, 8, 0};
    for (int i = 0; i < 200; ++i) {
        int drawn = count.GetValueRnd();
        ASSERT_EQ(drawn, count.resultValue);
        ASSERT_GE(drawn, 5);
        ASSERT_LT(drawn, 8);
    }
    // Equal bounds leave one possible result. The int range above excludes its maximum, while this
    // float range may return it, hence the LE check further down.
    RandomFloatValue seconds{1.0f, 1.0f, 0.0f};
    EXPECT_EQ(seconds.GetValueRnd(), 1.0f);  // both bounds included
    RandomFloatValue range{0.5f, 2.5f, 0.0f};
    for (int i = 0; i < 200; ++i) {
        float drawn = range.GetValueRnd();
        ASSERT_EQ(drawn, range.resultValue);
        ASSERT_GE(drawn, 0.5f);
        ASSERT_LE(drawn, 2.5f);
    }
    for (int i = 0; i < 2000; ++i) {
        double unit = RandomUtility::UnitInclusive();
        ASSERT_GE(unit, 0.0);
        ASSERT_LE(unit, 1.0);
    }
}

TEST(LoopUtility, GridRunsColumnsOutsideAndRowsInside) {
    std::vector<std::pair<int, int>> calls;
    LoopUtility::Grid(2, 3, [&](int i, int j) { calls.emplace_back(i, j); });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
}

TEST(LoopUtility, ArrayAndElementsVisitEveryIndex) {
    std::vector<int> indices;
    LoopUtility::Array(3, [&](int i) { indices.push_back(i); });
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));

    std::array<int, 3> values{10, 20, 30};
    int sum = 0;
    LoopUtility::ElementArrayAction(values, [&](int& v) { sum += v; });
    EXPECT_EQ(sum, 60);
    std::vector<int> list{1, 2};
    // The two-argument callback gets the element by reference and its index: 1 + 0 * 100 stays 1,
    // and 2 + 1 * 100 becomes 102 in the list itself.
    LoopUtility::ElementListAction(list, [](int& v, int index) { v += index * 100; });
    EXPECT_EQ(list, (std::vector<int>{1, 102}));
}

// Calling an empty std::function throws std::bad_function_call, and calling a null function
// pointer is undefined behaviour. The helpers therefore have to test the callback before the first
// step, and reaching SUCCEED is the whole check.
TEST(LoopUtility, AMissingCallbackDoesNothing) {
    std::function<void(int, int)> none;
    LoopUtility::Grid(3, 3, none);
    std::function<void(int)> noIndex;
    LoopUtility::Array(3, noIndex);
    std::vector<int> list{1};
    std::function<void(int&)> noElement;
    LoopUtility::ElementListAction(list, noElement);
    void (*nullFunction)(int) = nullptr;
    LoopUtility::Array(2, nullFunction);
    SUCCEED();
}

TEST(SceneHooks, InvokeEveryBoundHandlerAndDoNothingWhenEmpty) {
    SceneEventData reset;
    reset.Invoke();  // nothing bound
    int resets = 0;
    reset.Bind([&] { ++resets; });
    // The same kind of handler is bound twice on purpose: binding adds to the list and does not
    // replace, so one Invoke raises the count by 2.
    reset.Bind([&] { ++resets; });
    reset.Invoke();
    EXPECT_EQ(resets, 2);

    SceneEventParamData correct;
    std::any seen;
    correct.Bind([&](const std::any& value) { seen = value; });
    correct.Invoke(std::any(5));
    // std::any_cast needs the exact stored type. The literal 5 is stored as an int, so a cast to
    // another number type would throw.
    EXPECT_EQ(std::any_cast<int>(seen), 5);

    SceneEventCustom<int> digit;
    std::vector<int> digits;
    digit.Bind([&](int d) { digits.push_back(d); });
    digit.Invoke(7);
    EXPECT_EQ(digits, (std::vector<int>{7}));
    digit.Clear();
    // Nothing is bound after Clear, so the 8 goes nowhere and the list still holds only the 7.
    digit.Invoke(8);
    EXPECT_TRUE(digit.Empty());
    EXPECT_EQ(digits.size(), 1u);
}

}  // namespace
