// The in-memory holders.
#include "SharedTestSupport.h"
#include "shared/BoolVariable.h"
#include "shared/FloatContainerSO.h"
#include "shared/IntArraySO.h"
#include "shared/IntVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSO.h"

namespace {

// Checks holders that keep their value in memory. Some tests write JSON into a scratch folder and
// fetch the holder by resource path, so the configured fields are covered as well. The others
// build holders on the stack and call their methods directly. SharedFixture captures the log lines
// of the running test, which lets the tests assert exact messages and counts.
class InMemoryHolders : public SharedFixture {};

TEST_F(InMemoryHolders, IntUpdatesByAmountAndLogsItsName) {
    UseScratchAssets();
    WriteAsset("SharedAsset/variables/test/var_int_count",
               R"({"type": "IntVariableSO", "intVariable": 4, "displayLogger": true})");
    auto* count =
        SearchDataFromResourcesFolder::Get<IntVariableSO>("SharedAsset/variables/test/var_int_count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->GetValue(), 4);
    // The amount is added to the configured 4, so the condition method must report 7.
    count->UpdateAmount(3);
    EXPECT_EQ(count->IntValueCondtion(), 7);
    count->SetValue(1);
    EXPECT_EQ(count->GetValue(), 1);
    // CountLines compares the whole text, not a part of it. The name in the message is the last
    // segment of the resource path.
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "var_int_count Int Set Value : 1"), 1);
}

TEST_F(InMemoryHolders, BoolTakesItsStartValueOnTheFirstFrameAndLogsTheOldValue) {
    BoolVariable notes;
    // Set opposite to valueDefaultStartGame, so the false read after StartScreen shows that the
    // start value was copied over it.
    notes.isActive = true;
    notes.valueDefaultStartGame = false;
    notes.description = "notes";
    notes.displayLogger = true;
    notes.StartScreen();
    EXPECT_FALSE(notes.GetValue());
    notes.SetValue(true);
    EXPECT_TRUE(notes.BoolValueCondtion());
    // The value before the change, in the orange markup.
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "notes--False"), 1);
}

TEST_F(InMemoryHolders, PlainHoldersKeepWhatIsSet) {
    StringVariableSO info;
    info.SetValue("Normal - Easy");
    EXPECT_EQ(info.GetValue(), "Normal - Easy");
    IntArraySO ints;
    ints.SetValue({1, 2, 3});
    EXPECT_EQ(ints.GetValue(), (std::vector<int>{1, 2, 3}));
    FloatContainerSO floats;
    floats.SetValue({0.5f});
    EXPECT_EQ(floats.GetValue(), (std::vector<float>{0.5f}));
}

TEST_F(InMemoryHolders, ConfigurationOfTheWrongTypeKeepsTheDefaultWithOneLine) {
    UseScratchAssets();
    // Both files hold valid JSON with one badly typed field: a string for an array here, and the
    // number 1 for a bool below, which must not be read as true.
    WriteAsset("SharedAsset/t/var_ints", R"({"type": "IntArraySO", "intArray": "not an array"})");
    WriteAsset("SharedAsset/t/var_bool",
               R"({"type": "BoolVariable", "valueDefaultStartGame": 1, "isActive": true})");
    auto* ints = SearchDataFromResourcesFolder::Get<IntArraySO>("SharedAsset/t/var_ints");
    ASSERT_NE(ints, nullptr);
    EXPECT_TRUE(ints->intArray.empty());
    auto* flag = SearchDataFromResourcesFolder::Get<BoolVariable>("SharedAsset/t/var_bool");
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->valueDefaultStartGame);
    // One bad field does not spoil the rest of the file; the well-typed isActive beside it must
    // still come out true.
    EXPECT_TRUE(flag->isActive);
    EXPECT_TRUE(Logged("SharedAsset/t/var_ints: \"intArray\" has the wrong type; the default is kept."));
    EXPECT_TRUE(Logged("SharedAsset/t/var_bool: \"valueDefaultStartGame\" has the wrong type"));
}

}  // namespace
