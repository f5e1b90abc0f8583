// The headless frame loop, the layout rectangle, colours, the random source and the services.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/storage/IPreferenceStore.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Counts what the loop asks of the store.
class CountingStore : public IPreferenceStore {
public:
    // Reads hand back the caller's default and writes are dropped, so nothing the loop does can
    // depend on stored values.
    int GetInt(std::string_view, int d) const override { return d; }
    float GetFloat(std::string_view, float d) const override { return d; }
    std::string GetString(std::string_view, const std::string& d) const override { return d; }
    void SetInt(std::string_view, int) override {}
    void SetFloat(std::string_view, float) override {}
    void SetString(std::string_view, std::string_view) override {}
    bool HasKey(std::string_view) const override { return false; }
    void DeleteKey(std::string_view) override {}
    void EndFrame() override { ++endFrames; }
    // Notes how many frames had ended at each flush, so the list tells both how many flushes there
    // were and when they came.
    void Flush() override { flushes.push_back(endFrames); }
    int endFrames = 0;
    std::vector<int> flushes;
};

// Counts updates, and logs the application callbacks in the order they arrive.
class Probe : public Component {
public:
    int updates = 0;
    std::vector<std::string> events;
    void Update(float) override { ++updates; }
    void OnApplicationPause(bool p) override { events.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { Services::SetPreferences(&store); }
    // The store is a member and goes away with the fixture, so Services must let go of it here.
    void TearDown() override { Services::SetPreferences(nullptr); }
    CountingStore store;
};

TEST_F(FrameLoopTest, RunsFramesAndSecondsAndCommitsEachFrame) {
    Scene scene;
    WallTime start{};
    ASSERT_TRUE(ParseLocalDate("2024-05-01T10:00", start));
    ManualClock clock(start);
    FrameLoop loop(scene, &clock);
    auto& probe = scene.CreateObject("p").AddComponent<Probe>();
    int drawn = 0;
    loop.afterFrame = [&] { ++drawn; };
    loop.RunFrames(10);
    EXPECT_EQ(probe.updates, 10);
    EXPECT_EQ(store.endFrames, 10);
    EXPECT_EQ(drawn, 10);
    loop.RunSeconds(2.0f);
    // Two seconds at the default step of 1/60 s are 120 frames, on top of the first 10.
    EXPECT_EQ(probe.updates, 130);
    EXPECT_NEAR(scene.Time(), 10.0f / 60.0f + 2.0f, 1e-3f);
    EXPECT_EQ(clock.Now(), start + std::chrono::seconds(2));  // 2.17 s so far
    loop.RunSeconds(0.25f, 0.1f);                             // 0.1 + 0.1 + 0.05: exactly the time asked for
    EXPECT_EQ(probe.updates, 133);
}

TEST_F(FrameLoopTest, PauseResumeQuitWithSynchronousCommits) {
    Scene scene;
    WallTime start{};
    ASSERT_TRUE(ParseLocalDate("2024-05-01", start));
    ManualClock clock(start);
    FrameLoop loop(scene, &clock);
    auto& probe = scene.CreateObject("p").AddComponent<Probe>();
    loop.RunFrames(3);
    loop.Pause();
    // A second Pause in a row must change nothing: the lists below hold one "pause" event and one
    // flush for the two calls.
    loop.Pause();
    // In the background: wall time passes, the scene gets no frames.
    loop.RunSeconds(3600.0f, 1.0f);
    EXPECT_EQ(probe.updates, 3);
    EXPECT_EQ(clock.Now(), start + std::chrono::hours(1));
    loop.Resume();
    loop.RunFrames(1);
    loop.Quit();
    EXPECT_EQ(probe.events, (std::vector<std::string>{"pause", "resume", "quit"}));
    // Pause flushes after the third frame. The hour in the background ends no frame, one more runs
    // after Resume, and Quit flushes after the fourth.
    EXPECT_EQ(store.flushes, (std::vector<int>{3, 4}));
}

TEST_F(FrameLoopTest, RequestedQuitEndsTheRun) {
    Scene scene;
    FrameLoop loop(scene);
    struct Quitter : Component {
        int frames = 0;
        void Update(float) override {
            if (++frames == 5) GetScene().RequestQuit();
        }
    };
    auto& q = scene.CreateObject("q").AddComponent<Quitter>();
    auto& probe = scene.CreateObject("p").AddComponent<Probe>();
    // Asks for far more frames than will run: the request made in the fifth Update ends the run,
    // and the probe is told of the quit without a call to Quit.
    loop.RunFrames(100);
    EXPECT_EQ(q.frames, 5);
    EXPECT_TRUE(scene.HasQuit());
    EXPECT_EQ(probe.events, (std::vector<std::string>{"quit"}));
}

struct LayoutCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*setUp)(RectTransform&);
    Rect expected;
};

class RectTransformResolve : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectTransformResolve, InParent) {
    RectTransform layout;
    GetParam().setUp(layout);
    // The parent has an offset and unequal sides, so a forgotten origin or swapped axes would show
    // in the result.
    const Rect parent{100, 200, 1000, 2000};
    const Rect got = layout.Resolve(parent);
    EXPECT_FLOAT_EQ(got.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(got.y, GetParam().expected.y);
    EXPECT_FLOAT_EQ(got.width, GetParam().expected.width);
    EXPECT_FLOAT_EQ(got.height, GetParam().expected.height);
}

std::string LayoutName(const ::testing::TestParamInfo<LayoutCase>& param) {
    return param.param.name;
}

// The parent's centre is at 100 + 500 = 600 and 200 + 1000 = 1200, so the default 100 by 100 box
// starts at 550, 1150. The insets are left, top, right and bottom: 10, 20, 30 and 40 leave a width
// of 1000 - 40 = 960 and a height of 2000 - 60 = 1940.
INSTANTIATE_TEST_SUITE_P(
    Table, RectTransformResolve,
    ::testing::Values(
        LayoutCase{"default_centered", [](RectTransform&) {}, {550, 1150, 100, 100}},
        LayoutCase{"anchored_offset_down",
                   [](RectTransform& l) {
                       // Added to the centred place, with y growing downwards: 550 + 10 and 1150 +
                       // 20.
                       l.anchoredPosition = {10, 20};
                   },
                   {560, 1170, 100, 100}},
        LayoutCase{"stretch_full", [](RectTransform& l) { l.Stretch(); }, {100, 200, 1000, 2000}},
        LayoutCase{
            "stretch_insets", [](RectTransform& l) { l.Stretch(10, 20, 30, 40); }, {110, 220, 960, 1940}},
        LayoutCase{"stretch_insets_top_left_pivot",
                   [](RectTransform& l) {
                       // With another pivot the same insets must still give the same rectangle as
                       // in the case before.
                       l.pivot = {0, 0};
                       l.Stretch(10, 20, 30, 40);
                   },
                   {110, 220, 960, 1940}},
        LayoutCase{"place_top_left",
                   [](RectTransform& l) { l.PlaceTopLeft(36, 330, 1008, 1008); },
                   {136, 530, 1008, 1008}},
        LayoutCase{"place_centered",
                   [](RectTransform& l) { l.PlaceCentered(500, 1000, 200, 100); },
                   {500, 1150, 200, 100}},
        LayoutCase{"top_band",
                   [](RectTransform& l) {
                       // The anchors span the full width along the top edge, so a sizeDelta.x of 0
                       // keeps all 1000. With the pivot on the top edge, y is 200 + 60 = 260.
                       l.anchorMin = {0, 0};
                       l.anchorMax = {1, 0};
                       l.pivot = {0.5f, 0};
                       l.sizeDelta = {0, 140};
                       l.anchoredPosition = {0, 60};
                   },
                   {100, 260, 1000, 140}},
        LayoutCase{"bottom_right_corner",
                   [](RectTransform& l) {
                       // Anchors and pivot both sit in the bottom right corner, at 1100, 2200;
                       // taking off the size of 50 by 60 gives 1050, 2140.
                       l.anchorMin = l.anchorMax = {1, 1};
                       l.pivot = {1, 1};
                       l.sizeDelta = {50, 60};
                   },
                   {1050, 2140, 50, 60}}),
    LayoutName);

TEST(Color, HexRoundTripAndFallback) {
    const Color c = Color::FromHex("#E6AC00FF");
    EXPECT_EQ(c.ToRgba8(), 0xE6AC00FFu);
    // Six digits get full alpha, and lower case letters are read like capitals.
    EXPECT_EQ(Color::FromHex("#3d5afe").ToRgba8(), 0x3D5AFEFFu);
    // Text that is no colour, a wrong number of digits and null all give the same opaque magenta.
    EXPECT_EQ(Color::FromHex("nonsense").ToRgba8(), 0xFF00FFFFu);
    EXPECT_EQ(Color::FromHex("#12345").ToRgba8(), 0xFF00FFFFu);
    EXPECT_EQ(Color::FromHex(nullptr).ToRgba8(), 0xFF00FFFFu);
}

TEST(Random, SeededIsRepeatableAndInRange) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // Both generators must make the same calls in the same order, Range and then Unit, or
        // their sequences would drift apart.
        const int x = a.Range(3, 9);
        EXPECT_EQ(x, b.Range(3, 9));
        EXPECT_GE(x, 3);
        EXPECT_LT(x, 9);
        seen.insert(x);
        const double u = a.Unit();
        EXPECT_EQ(u, b.Unit());
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    // The upper bound is left out, so the values are 3 to 8, and 1000 draws must hit all six.
    EXPECT_EQ(seen.size(), 6u);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 1), 5);
    // The width of this range does not fit in a 32-bit int, so it must be worked out without
    // overflow.
    const int wide = a.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    Random::Global().Seed(7);
    const int first = Random::Global().Range(0, 1000);
    // Seeding again starts the shared sequence over, so the first draw must repeat.
    Random::Global().Seed(7);
    EXPECT_EQ(Random::Global().Range(0, 1000), first);
}

TEST(Services, FallBackToSafeDefaults) {
    Services::SetPreferences(nullptr);
    IPreferenceStore& store = Services::Preferences();
    store.SetInt("engine_test_key", 5);
    EXPECT_EQ(Services::Preferences().GetInt("engine_test_key", 0), 5);  // one process-wide store
    // The fallback store outlives this test, so the key is taken out again.
    store.DeleteKey("engine_test_key");
    WallTime start{};
    ManualClock clock(start);
    Services::SetClock(&clock);
    EXPECT_EQ(Services::Clock().Now(), start);
    // Cleared before the local clock goes out of scope. The zero time is far from the machine's,
    // so the next check shows that the default clock is back.
    Services::SetClock(nullptr);
    EXPECT_NE(Services::Clock().Now(), start);
    Resources mine("/tmp");
    Services::SetAssets(&mine);
    EXPECT_EQ(Services::Assets().Root(), "/tmp");
    Services::SetAssets(nullptr);
    EXPECT_EQ(Services::Assets().Root(), Resources::DefaultRoot());
}

}  // namespace
