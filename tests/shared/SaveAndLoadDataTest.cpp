// The static facade over the preference store and its cloud notifications.
#include <any>

#include "SharedTestSupport.h"
#include "engine/core/Scene.h"
#include "shared/BoxedValues.h"
#include "shared/SaveAndLoadData.h"

namespace {

// Checks the static save and load functions against the store installed by the fixture. The plain
// calls read and write the store directly. The cloud variants store first and then raise an event
// on the registered component, if there is one, with a key and value pair as payload. The tests
// therefore cover a scene with the component and a run without it.
class SaveAndLoad : public SharedFixture {};

TEST_F(SaveAndLoad, ValuesGoThroughTheInstalledStore) {
    SaveAndLoadData::SaveInt("i", 4);
    SaveAndLoadData::SaveFloat("f", 2.5f);
    SaveAndLoadData::SaveString("s", "text");
    SaveAndLoadData::SetBool("b", true);
    EXPECT_EQ(store.GetInt("i", 0), 4);
    EXPECT_EQ(SaveAndLoadData::GetInt("i", 0), 4);
    EXPECT_FLOAT_EQ(SaveAndLoadData::GetFloat("f", 0.0f), 2.5f);
    EXPECT_EQ(SaveAndLoadData::GetString("s", ""), "text");
    // Bools are kept as integers, so true is stored as 1.
    EXPECT_EQ(store.GetInt("b", 0), 1);
    EXPECT_TRUE(SaveAndLoadData::GetBool("b", false));
    // The same missing key gives true here and false below, so the result is the caller's fallback
    // and not a fixed value.
    EXPECT_TRUE(SaveAndLoadData::GetBool("missing", true));
    EXPECT_FALSE(SaveAndLoadData::GetBool("missing", false));
    store.SetInt("two", 2);
    EXPECT_TRUE(SaveAndLoadData::GetBool("two", false));
}

TEST_F(SaveAndLoad, CloudSavesStoreThenNotifyTheRegisteredInstanceWithKeyAndValue) {
    engine::Scene scene;
    auto& component = scene.CreateObject("Save").AddComponent<SaveAndLoadData>();
    // Adding the component to a scene is enough to register it as the static instance.
    ASSERT_EQ(SaveAndLoadData::instance, &component);
    BoxedValues lastInt, lastFloat, lastString;
    component.onSaveIntExtendedEvent.Bind(
        [&](const std::any& v) { lastInt = std::any_cast<BoxedValues>(v); });
    component.onSaveFloatExtendedEvent.Bind(
        [&](const std::any& v) { lastFloat = std::any_cast<BoxedValues>(v); });
    component.onSaveStringExtendedEvent.Bind(
        [&](const std::any& v) { lastString = std::any_cast<BoxedValues>(v); });

    SaveAndLoadData::SaveIntToCloud("level", 12);
    EXPECT_EQ(store.GetInt("level", 0), 12);
    // Key first, value second. The size is asserted because the lines below index into the payload
    // and would otherwise read past its end.
    ASSERT_EQ(lastInt.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(lastInt[0]), "level");
    EXPECT_EQ(std::any_cast<int>(lastInt[1]), 12);
    EXPECT_EQ(CountLines(engine::LogLevel::Info, "[Set Int] level__12"), 1);

    SaveAndLoadData::SetBoolToCloud("flag", true);
    // Bools share the int event: the payload holds the int 1, so a cast to bool would throw.
    EXPECT_EQ(std::any_cast<int>(lastInt[1]), 1);

    SaveAndLoadData::SaveFloatToCloud("rate", 0.5f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(lastFloat[1]), 0.5f);
    SaveAndLoadData::SaveStringToCloud("name", "Ann");
    EXPECT_EQ(std::any_cast<std::string>(lastString[1]), "Ann");
}

TEST_F(SaveAndLoad, CloudSavesWithoutAnInstanceStillStore) {
    // The pointer is static, so this also requires that no component from another test is still
    // registered.
    ASSERT_EQ(SaveAndLoadData::instance, nullptr);
    SaveAndLoadData::SaveIntToCloud("k", 3);
    EXPECT_EQ(store.GetInt("k", 0), 3);
}

}  // namespace
