// The persisted holders: stored form, defaults, write-through.
#include "SharedTestSupport.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/FloatVariableSaveAndLoadData.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/StringVariableSaveAndLoadData.h"

namespace {

// Checks holders that mirror their value in the preference store under keyPrefix. The tests set a
// key and a default, call Load, AwakeScreen, Save, ReturnDefault or OnDestroy, and then compare
// the holder with what the fixture's store contains. Reading a key that was never stored yields
// the default without writing it, whereas Save and ReturnDefault write at once. Values placed
// straight into the store play the part of data left by an earlier run.
class PersistedHolders : public SharedFixture {};

// Sets only the key and the default. The caller still has to call Load or AwakeScreen to take over
// a stored value.
std::unique_ptr<BoolVariableSaveAndLoadData> MakeBool(const std::string& key, bool valueDefault) {
    auto holder = std::make_unique<BoolVariableSaveAndLoadData>();
    holder->keyPrefix = key;
    holder->valueDefault = valueDefault;
    return holder;
}

TEST_F(PersistedHolders, BoolReadsEveryPositiveStoredIntAsTrue) {
    struct Row {
        int stored;
        bool expected;
    };
    // The rows lie on both sides of zero because the rule is "greater than zero", not "not zero":
    // 57 reads as true, but -1 reads as false.
    const Row table[] = {{2, true}, {1, true}, {57, true}, {0, false}, {-1, false}, {-9, false}};
    for (const auto& row : table) {
        store.SetInt("bool_key", row.stored);
        auto holder = MakeBool("bool_key", !row.expected);  // the default must not win
        holder->Load();
        EXPECT_EQ(holder->GetValue(), row.expected) << "stored " << row.stored;
        EXPECT_EQ(holder->BoolValueCondtion(), row.expected);
    }
}

TEST_F(PersistedHolders, BoolIsStoredAsOneOrZero) {
    auto holder = MakeBool("flag", false);
    holder->Save(true);
    // The fallback of -5 is neither 1 nor 0, so a missing key cannot pass for a stored bool, here
    // or two lines below.
    EXPECT_EQ(store.GetInt("flag", -5), 1);
    holder->Save(false);
    EXPECT_EQ(store.GetInt("flag", -5), 0);
    EXPECT_EQ(BoolVariableSaveAndLoadData::ConvertBoolToIntValue(true), 1);
    EXPECT_EQ(BoolVariableSaveAndLoadData::ConvertBoolToIntValue(false), 0);
    EXPECT_TRUE(BoolVariableSaveAndLoadData::ConvertIntToBoolValue(2));
    EXPECT_FALSE(BoolVariableSaveAndLoadData::ConvertIntToBoolValue(0));
}

TEST_F(PersistedHolders, BoolWithoutStoredValueTakesItsDefault) {
    auto on = MakeBool("never_on", true);
    // Starts opposite to the default, so the result shows that AwakeScreen replaced the value and
    // did not just leave it alone.
    on->value = false;
    on->AwakeScreen();
    EXPECT_TRUE(on->GetValue());
    auto off = MakeBool("never_off", false);
    off->value = true;
    off->AwakeScreen();
    EXPECT_FALSE(off->GetValue());
    EXPECT_FALSE(store.HasKey("never_on"));  // reading writes nothing
}

TEST_F(PersistedHolders, ReturnDefaultOnANeverStoredKeyStillWritesIt) {
    auto flag = MakeBool("fresh_bool", true);
    ASSERT_FALSE(store.HasKey("fresh_bool"));
    // Must write even though no stored value is being replaced: the default true ends up in the
    // store as 1, and the key exists from then on.
    flag->ReturnDefault();
    EXPECT_TRUE(store.HasKey("fresh_bool"));
    EXPECT_EQ(store.GetInt("fresh_bool", -1), 1);

    IntVariableSaveAndLoadData limit;
    limit.keyPrefix = "fresh_int";
    limit.valueDefault = 3;
    limit.ReturnDefault();
    // The fallback of -1 differs from the default of 3, so the check fails if nothing was written.
    EXPECT_EQ(store.GetInt("fresh_int", -1), 3);
    EXPECT_EQ(limit.GetValue(), 3);

    FloatVariableSaveAndLoadData rate;
    rate.keyPrefix = "fresh_float";
    rate.valueDefault = 0.5f;
    rate.ReturnDefault();
    EXPECT_TRUE(store.HasKey("fresh_float"));
    EXPECT_FLOAT_EQ(store.GetFloat("fresh_float", -1.0f), 0.5f);

    StringVariableSaveAndLoadData name;
    name.keyPrefix = "fresh_string";
    name.valueDefault = "Player";
    name.ReturnDefault();
    EXPECT_EQ(store.GetString("fresh_string", "?"), "Player");
}

TEST_F(PersistedHolders, ReturnDefaultReplacesAStoredValue) {
    IntVariableSaveAndLoadData limit;
    limit.keyPrefix = "limit";
    limit.valueDefault = 3;
    // Puts 7 in both memory and store, so the checks below show that ReturnDefault resets both to
    // 3 and not just one of them.
    limit.Save(7);
    limit.ReturnDefault();
    EXPECT_EQ(limit.GetValue(), 3);
    EXPECT_EQ(store.GetInt("limit", -1), 3);
}

TEST_F(PersistedHolders, IntWritesThroughAndUpdatesByAmount) {
    IntVariableSaveAndLoadData hints;
    hints.keyPrefix = "hints";
    hints.valueDefault = 2;
    hints.AwakeScreen();
    EXPECT_EQ(hints.GetValue(), 2);
    // Adds to the current value, 2 + 3 = 5, and stores the sum itself; no separate Save is needed.
    hints.UpdateAmount(3);
    EXPECT_EQ(hints.GetValue(), 5);
    EXPECT_EQ(store.GetInt("hints", 0), 5);
    EXPECT_EQ(hints.IntValueCondtion(), 5);

    // Saving with an explicit key also switches the holder to that key, which GetKeyPrefix then
    // returns.
    hints.Save("hints_other", 9);
    EXPECT_EQ(hints.GetKeyPrefix(), "hints_other");
    EXPECT_EQ(store.GetInt("hints_other", 0), 9);
}

TEST_F(PersistedHolders, IntSetValueIsRefusedWithAnError) {
    IntVariableSaveAndLoadData hints;
    hints.keyPrefix = "hints";
    hints.Save(4);
    // Called through the interface, as code that knows only IVariable<int> would do it. The call
    // must change neither the 4 in memory nor the 4 in the store, and it reports the refusal in
    // the log.
    IVariable<int>& asVariable = hints;
    asVariable.SetValue(8);
    EXPECT_EQ(hints.GetValue(), 4);
    EXPECT_EQ(store.GetInt("hints", 0), 4);
    EXPECT_TRUE(Logged("SetValue is not implemented"));
}

TEST_F(PersistedHolders, FloatAndBoolWriteOnceMoreWhenDestroyed) {
    FloatVariableSaveAndLoadData rate;
    rate.keyPrefix = "rate";
    rate.value = 1.5f;  // set without Save: only the destroy hook writes it
    rate.OnDestroy();
    EXPECT_FLOAT_EQ(store.GetFloat("rate", 0.0f), 1.5f);

    auto flag = MakeBool("flag_destroy", false);
    // Set on the field directly, so the 1 read below can only have been written by OnDestroy; a
    // missing key would give the fallback 0.
    flag->value = true;
    flag->OnDestroy();
    EXPECT_EQ(store.GetInt("flag_destroy", 0), 1);
}

TEST_F(PersistedHolders, StringRoundTripsThroughTheStore) {
    StringVariableSaveAndLoadData text;
    text.keyPrefix = "text";
    text.Save("héllo, wörld");
    // A second holder shares nothing with the first but the key, so the text, with its non-ASCII
    // letters, has to travel through the store.
    StringVariableSaveAndLoadData again;
    again.keyPrefix = "text";
    again.AwakeScreen();
    EXPECT_EQ(again.GetValue(), "héllo, wörld");
}

TEST_F(PersistedHolders, LogLinesAreExactWhenTheLoggerFlagIsSet) {
    auto flag = MakeBool("k", false);
    flag->displayLogger = true;
    flag->Save(true);
    // Written behind the holder's back so that Load meets a raw 2. The load line shows the stored
    // integer as it is, while the save line shows the bool as True.
    store.SetInt("k", 2);
    flag->Load();
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Save Bool ]  -> k -- : True"), 1);
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Load Bool ]  -> k -- : 2"), 1);

    IntVariableSaveAndLoadData number;
    number.keyPrefix = "n";
    number.displayLogger = true;
    number.Save(12);
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Save Int ] n__12"), 1);

    FloatVariableSaveAndLoadData rate;
    rate.keyPrefix = "f";
    rate.displayLogger = true;
    rate.Save(0.25f);
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Save Float] f__0.25"), 1);
    // Counted over all lines so far: the bool, int and float saves together produce this message
    // just once.
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "Sync Save Data To Cloud "), 1);

    StringVariableSaveAndLoadData text;
    text.keyPrefix = "s";
    text.displayLogger = true;
    text.Save("abc");
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Save String ] s__abc"), 1);
}

TEST_F(PersistedHolders, ShippedSettingReadsTheStoreWhenFirstLookedUp) {
    // Stored by an earlier run of the app; no lifecycle runner lists it here.
    store.SetInt("settings_mistakes_limit_number", 5);
    auto* limit = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(
        ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->GetValue(), 5);
    // The stored 5 replaces only the current value. The default stays at 3 from the data file, so
    // ReturnDefault still has it to go back to.
    EXPECT_EQ(limit->valueDefault, 3);
}

}  // namespace
