// SingletonComponent.
#include "SharedTestSupport.h"
#include "engine/core/Scene.h"
#include "shared/SingletonComponent.h"

namespace {

// Checks how a component type that keeps one instance of itself picks, reports and forgets that
// instance. Jukebox is passed as its own template argument and adds nothing. The tests reach the
// instance through static calls on the type, while the scenes are local to each test, so a test
// that expects no instance relies on earlier ones leaving none behind.
class Jukebox : public SingletonComponent<Jukebox> {};

class Singleton : public SharedFixture {};

TEST_F(Singleton, TheFirstComponentStaysTheInstance) {
    engine::Scene scene;
    auto& first = scene.CreateObject("A").AddComponent<Jukebox>();
    auto& second = scene.CreateObject("B").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &first);
    // Refused because first still holds the place; the same call on the holder returns true, so
    // repeating it does no harm.
    EXPECT_FALSE(second.SetInstance());
    EXPECT_TRUE(first.SetInstance());
    EXPECT_TRUE(Logged("[SingletonComponent] Instance already set for type Jukebox"));
}

TEST_F(Singleton, NoComponentGivesNullWithAWarning) {
    // The count of one below covers both calls, so Exists and Instance together may log only a
    // single warning.
    EXPECT_FALSE(Jukebox::Exists());
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_EQ(CountLines(engine::LogLevel::Warning,
                         "[SingletonComponent] Returning null instance for component of type Jukebox."),
              1);
}

TEST_F(Singleton, ADestroyedInstanceIsForgottenAndTheNextOneFound) {
    engine::Scene scene;
    auto& first = scene.CreateObject("A").AddComponent<Jukebox>();
    ASSERT_EQ(Jukebox::Instance(), &first);
    first.Object().Destroy();
    // Destroy is followed by one frame before the check, so the instance has to be forgotten by
    // the end of that frame, not at once.
    scene.Tick(0.016f);
    EXPECT_FALSE(Jukebox::Exists());
    auto& second = scene.CreateObject("B").AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), &second);
}

TEST_F(Singleton, InstanceSearchesTheSceneWhenNoneIsSet) {
    engine::Scene scene;
    auto& object = scene.CreateObject("Inactive");
    object.SetActive(false);  // no Awake yet, so nothing registered itself
    auto& jukebox = object.AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), nullptr);  // inactive objects are not searched
    object.SetActive(true);
    EXPECT_EQ(Jukebox::Instance(), &jukebox);
}

}  // namespace
