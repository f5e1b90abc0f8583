// RunExtendedSOMethodsOnHierachy and SaveDataQuitGame on a real scene and
// frame loop: hooks in order, saving held back for 3 seconds.
#include <string>
#include <vector>

#include "SharedTestSupport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "shared/BoolVariable.h"
#include "shared/BoolVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/RunExtendedSOMethodsOnHierachy.h"
#include "shared/SaveDataQuitGame.h"

namespace {

// Runs the lifecycle components in a real scene and drives them with a FrameLoop. RecordingAsset
// writes each hook call into a log owned by the test, while SaveCounter stands for a plain object
// registered with SaveDataQuitGame. Pausing or quitting always triggers the registered entries
// here, but reaches the assets only once the runner's delay has passed. The tests advance time in
// steps around that limit and then compare counts or the recorded order of hooks.
class RecordingAsset : public ExtendedSharedAsset {
public:
    // Keeps a reference to the caller's vector, so the vector must outlive the asset. Several
    // assets can share one vector, which records their calls in a common order.
    explicit RecordingAsset(std::vector<std::string>& lines, std::string label)
        : log(lines), tag(std::move(label)) {}
    void AwakeScreen() override { log.push_back(tag + ":awake"); }
    void StartScreen() override { log.push_back(tag + ":start"); }
    void OnDestroy() override { log.push_back(tag + ":destroy"); }
    void SaveDataQuitGame() override {
        log.push_back(tag + ":save");
        ++saves;
    }
    int saves = 0;

private:
    std::vector<std::string>& log;
    std::string tag;
};

// Not a shared asset: it is registered as an object together with a member function, and counts
// how often that pair is called.
struct SaveCounter {
    int runs = 0;
    void Save() { ++runs; }
};

class LifecycleRunner : public SharedFixture {
protected:
    // SaveData() is reached without an instance, so entries could outlast a test and point at a
    // counter on its finished stack. Clearing here also covers a test that an assertion ended
    // early.
    void TearDown() override {
        SaveDataQuitGame::SaveData().Clear();
        SharedFixture::TearDown();
    }
};

TEST_F(LifecycleRunner, PauseWithinTheFirstThreeSecondsRunsNoAssetSaveButSaveDataRuns) {
    std::vector<std::string> log;
    RecordingAsset asset(log, "a");
    SaveCounter counter;
    {
        // The scene sits in an inner block so that it is destroyed before the checks at the end,
        // while the asset, counter and log it uses are still alive.
        engine::Scene scene;
        auto& object = scene.CreateObject("Lifecycle");
        auto& runner =
            object.AddComponent<RunExtendedSOMethodsOnHierachy>(std::vector<ExtendedSharedAsset*>{&asset});
        object.AddComponent<SaveDataQuitGame>();
        SaveDataQuitGame::AddSaveData({&counter, &SaveCounter::Save});
        engine::FrameLoop loop(scene);

        loop.RunSeconds(1.0f);
        loop.Pause();
        EXPECT_EQ(asset.saves, 0);
        // The registered entry has no start-up delay: it runs on the first pause, one second in,
        // while the asset is still held back.
        EXPECT_EQ(counter.runs, 1);
        EXPECT_FALSE(runner.enabledSaveGameData);
        loop.Resume();
        EXPECT_EQ(counter.runs, 1);  // resuming is not a pause

        loop.RunSeconds(1.9f);  // 2.9 s after the first frame
        loop.Pause();
        EXPECT_EQ(asset.saves, 0);
        EXPECT_EQ(counter.runs, 2);
        loop.Resume();

        // The running total is now 1.0 + 1.9 + 0.2 = 3.1 seconds, so the flag turns on and the
        // next pause saves the asset for the first time.
        loop.RunSeconds(0.2f);  // past 3 s
        EXPECT_TRUE(runner.enabledSaveGameData);
        loop.Pause();
        EXPECT_EQ(asset.saves, 1);
        EXPECT_EQ(counter.runs, 3);
        loop.Resume();

        // Quitting saves just as a pause does, so both counts rise by one, from 1 to 2 and from 3
        // to 4.
        loop.Quit();
        EXPECT_EQ(asset.saves, 2);
        EXPECT_EQ(counter.runs, 4);
    }
    // Destroying the scene ran the destroy hooks and cleared SaveData.
    EXPECT_EQ(log.back(), "a:destroy");
    EXPECT_TRUE(SaveDataQuitGame::SaveData().Empty());
    EXPECT_EQ(log.front(), "a:awake");
    EXPECT_EQ(log[1], "a:start");
}

TEST_F(LifecycleRunner, QuitWithinTheFirstSecondsSavesNoAsset) {
    std::vector<std::string> log;
    RecordingAsset asset(log, "a");
    engine::Scene scene;
    scene.CreateObject("Lifecycle")
        .AddComponent<RunExtendedSOMethodsOnHierachy>(std::vector<ExtendedSharedAsset*>{&asset});
    engine::FrameLoop loop(scene);
    // Half a second is inside the default delay, so quitting does not force an early asset save.
    loop.RunSeconds(0.5f);
    loop.Quit();
    EXPECT_EQ(asset.saves, 0);
}

TEST_F(LifecycleRunner, EntriesRunInListOrderAndEmptyEntriesAreSkipped) {
    std::vector<std::string> log;
    RecordingAsset first(log, "1"), second(log, "2");
    {
        engine::Scene scene;
        scene.CreateObject("Lifecycle")
            .AddComponent<RunExtendedSOMethodsOnHierachy>(
                std::vector<ExtendedSharedAsset*>{&first, nullptr, &second}, 0.1f);
        engine::FrameLoop loop(scene);
        // The runner above was given a delay of 0.1 seconds instead of the default, so after 0.5
        // seconds the pause reaches the assets.
        loop.RunSeconds(0.5f);
        loop.Pause();
    }
    // Each hook goes through the whole list before the next hook begins, so 2:awake comes before
    // 1:start. The null between the two assets is passed over and does not end the pass.
    EXPECT_EQ(log, (std::vector<std::string>{"1:awake", "2:awake", "1:start", "2:start", "1:save", "2:save",
                                             "1:destroy", "2:destroy"}));
}

TEST_F(LifecycleRunner, ListedSettingsLoadOnCreationAndBoolVariablesTakeTheirStartValue) {
    // Written before the assets are loaded. With nothing stored this setting is true, so the false
    // read at the end has to come from the store.
    store.SetInt("settings_enabled_vibration", 0);
    engine::Scene scene;
    auto assets = RunExtendedSOMethodsOnHierachy::LoadSharedAssets(
        std::vector<std::string>{ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA,
                                 ResourcesPathGame::NOTE_CELL_ENABLED, "SharedAsset/variables/missing"});
    // A path that fails to load keeps its place as a null entry, so the indexes of the result
    // still match those of the path list.
    ASSERT_EQ(assets.size(), 3u);
    EXPECT_EQ(assets[2], nullptr);  // logged, then skipped
    auto* notes = dynamic_cast<BoolVariable*>(assets[1]);
    ASSERT_NE(notes, nullptr);
    notes->isActive = true;  // left over from an earlier scene
    scene.CreateObject("Lifecycle").AddComponent<RunExtendedSOMethodsOnHierachy>(assets);
    engine::FrameLoop loop(scene);
    // One frame is enough to run the start hook, which replaces the true set above with the
    // configured start value.
    loop.RunFrames(1);
    auto* vibration = dynamic_cast<BoolVariableSaveAndLoadData*>(assets[0]);
    ASSERT_NE(vibration, nullptr);
    EXPECT_FALSE(vibration->GetValue());
    EXPECT_FALSE(notes->GetValue());
}

}  // namespace
