// The device services on their own: the sound player and its list, the
// vibration behind its setting, the rate-us count and the review flow with
// its fallback to the store page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FrameLoop.h"
#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "engine/platform/IStoreReview.h"
#include "engine/platform/RecordingBrowser.h"
#include "engine/platform/RecordingVibration.h"
#include "engine/platform/SilentAudio.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "play/PlaySharedAssets.h"
#include "services/ReviewApp.h"
#include "services/ReviewAppInAndroid.h"
#include "services/SoundManager.h"
#include "services/VibrationDevice.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetFactory.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/UiSharedAssets.h"

namespace {

// Runs the services in a bare scene, with devices that record what they are asked to do instead of
// doing it. The fixture first registers its assets and preference store globally, since the
// settings are looked up by path and not passed in. A service that needs a device is added to an
// inactive object, gets its device, and is switched on only then; the test calls it and reads the
// recording. The review tests also run frames, so that the flow can move on between its steps.
const std::filesystem::path ASSETS = std::filesystem::path(SUDOKU_SOURCE_DIR) / "assets";

// The shipped assets, a fresh in-memory store and the log lines of the test.
class DeviceServices : public testing::Test {
protected:
    DeviceServices() : resources(ASSETS) {
        engine::Services::SetAssets(&resources);
        engine::Services::SetPreferences(&store);
        PlaySharedAssets::Register(SharedAssetFactory::Instance());
        UiSharedAssets::Register(SharedAssetFactory::Instance());
        // The line arrives as a view, so it is stored as a string of its own that outlives the
        // call.
        sink = engine::Logger::AddSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this fixture and the global services point at its members, so all of them
    // are unhooked here, before the members are destroyed. The shared assets are released while
    // the store and the resources are still registered.
    ~DeviceServices() override {
        engine::Logger::RemoveSink(sink);
        SharedAssetLibrary::Instance().ReleaseAll();
        engine::Services::SetAssets(nullptr);
        engine::Services::SetPreferences(nullptr);
    }

    // Every call makes a new child object, so adding the same type twice gives two separate
    // components.
    template <class T>
    T& Add() {
        return scene.Root().AddChild("object").AddComponent<T>();
    }
    // The result is dereferenced unchecked, so the path has to name an existing bool setting.
    ISaveAndLoadData<bool>& Setting(const char* path) {
        return *SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(path);
    }
    SoundManager& Sounds() {
        engine::SceneObject& object = scene.Root().AddChild("sounds");
        // Kept inactive until soundSource is set, so the manager never becomes active without its
        // audio device.
        object.SetActive(false);
        auto& sounds = object.AddComponent<SoundManager>();
        sounds.soundSource = &audio;
        object.SetActive(true);
        return sounds;
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logged)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    engine::Resources resources;
    engine::MemoryPreferenceStore store;
    engine::Scene scene;
    engine::SilentAudio audio;
    std::vector<std::string> logged;
    // What AddSink returned; the destructor needs it to remove the same sink.
    int sink = 0;
};

constexpr const char* TWO_SOUNDS =
    R"({"sounds": [{"id": "Button", "audioClip": "button"}, {"id": "place", "audioClip": "place", "clipVolume": 0.5}]})";

TEST_F(DeviceServices, ASoundIsFoundByItsExactNameAndPlaysItsClipOnce) {
    SoundManager& sounds = Sounds();
    ASSERT_TRUE(sounds.LoadSoundList(TWO_SOUNDS));
    // With this logging on, the missing lines checked below say something about unknown names;
    // with it off they could be missing for any sound.
    sounds.displayLogger = true;
    sounds.PlayOneShot("place");
    sounds.ButtonClickedSound();
    sounds.PlayOneShot("Place");
    sounds.PlayOneShot("unknown");
    // The device records clip names and the manager records ids. "Button" plays the clip "button",
    // so the two lists differ in that entry. "Place" with a capital matches neither id and appears
    // in neither list.
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"place", "button"}));
    EXPECT_EQ(sounds.TakePlayedSounds(), (std::vector<std::string>{"place", "Button"}));
    EXPECT_TRUE(sounds.TakePlayedSounds().empty()) << "taken once";
    EXPECT_FALSE(Logged("Sound name : Place")) << "an unknown name logs nothing";
    EXPECT_FALSE(Logged("unknown"));
}

TEST_F(DeviceServices, TheSoundSettingMutesEverySoundFromTheNextOneOn) {
    SoundManager& sounds = Sounds();
    ASSERT_TRUE(sounds.LoadSoundList(TWO_SOUNDS));
    ISaveAndLoadData<bool>& enabled = Setting(ResourcesPathGame::ENABLED_SOUND_SAVE_AND_LOAD_DATA);
    EXPECT_TRUE(enabled.GetValue()) << "sound is on for a new player";
    // Saved after the manager is already active, so the test shows that it follows later changes
    // and does not read the setting only once.
    enabled.Save(false);
    sounds.PlayOneShot("place");
    EXPECT_TRUE(audio.PlayedClips().empty());
    EXPECT_TRUE(audio.IsMuted());
    enabled.Save(true);
    sounds.PlayOneShot("place");
    // Just one clip: the sound asked for while muted is dropped, not kept for later.
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"place"}));
    EXPECT_FALSE(sounds.IsMuted());
}

TEST_F(DeviceServices, ABadSoundListCostsOnlyItsBadEntries) {
    SoundManager& sounds = Sounds();
    // Text that is not JSON and an object without a "sounds" list are both refused as a whole,
    // unlike a list with some bad entries.
    EXPECT_FALSE(sounds.LoadSoundList("not json"));
    EXPECT_FALSE(sounds.LoadSoundList(R"({"sound": []})"));
    ASSERT_TRUE(sounds.LoadSoundList(
        R"({"sounds": [{"id": "place"}, 7, {"id": "", "audioClip": "x"}, {"id": "wrong", "audioClip": "wrong"}]})"));
    // Entry 0 has no audioClip, entry 1 is a number and entry 2 has an empty id, so only the last
    // one is kept.
    ASSERT_EQ(sounds.soundClipInfors.size(), 1u);
    EXPECT_EQ(sounds.soundClipInfors[0].id, "wrong");
    EXPECT_TRUE(Logged("Sound 0 of Sounds/sound_list needs an id and an audioClip"));
    sounds.ButtonClickedSound();
    EXPECT_TRUE(audio.PlayedClips().empty()) << "a list without \"Button\" clicks silently";
}

TEST_F(DeviceServices, TheShippedListNamesAClipForEverySoundTheGameAsksFor) {
    const auto text = resources.LoadText(SoundManager::SOUND_LIST);
    ASSERT_TRUE(text);
    SoundManager& sounds = Sounds();
    ASSERT_TRUE(sounds.LoadSoundList(*text));
    std::vector<std::string> ids;
    for (const SoundClipInfor& sound : sounds.soundClipInfors) {
        ids.push_back(sound.id);
        // A clip is named without folder or extension: "place" stands for Sounds/place.wav.
        EXPECT_TRUE(std::filesystem::is_regular_file(ASSETS / "Sounds" / (sound.audioClip + ".wav")))
            << sound.id;
    }
    for (const char* needed : {"Button", "place", "wrong", "complete", "win", "star", "battle_finish",
                               "emotion_happy", "emotion_sad", "emotion_angry", "emotion_troll"})
        EXPECT_NE(std::find(ids.begin(), ids.end(), needed), ids.end()) << needed;
}

TEST_F(DeviceServices, VibrationFollowsItsSetting) {
    engine::RecordingVibration motor;
    engine::SceneObject& object = scene.Root().AddChild("vibration");
    // As with the sounds, the motor is in place before the component becomes active.
    object.SetActive(false);
    auto& vibration = object.AddComponent<VibrationDevice>();
    vibration.device = &motor;
    object.SetActive(true);

    ISaveAndLoadData<bool>& enabled = Setting(ResourcesPathGame::ENABLED_VIBRATION_SAVE_AND_LOAD_DATA);
    enabled.Save(false);
    vibration.OnVibration();
    EXPECT_EQ(motor.Pulses(), 0);
    enabled.Save(true);
    vibration.OnVibration();
    vibration.OnVibration();
    EXPECT_EQ(motor.Pulses(), 2);
    // The call made while the setting was off is not counted, so three calls give 2. Taking the
    // number sets it back to zero.
    EXPECT_EQ(vibration.TakeVibrationsAsked(), 2);
    EXPECT_EQ(vibration.TakeVibrationsAsked(), 0);
}

TEST_F(DeviceServices, TheTenthGameAsksForARatingAndTheCountStartsAgain) {
    auto& reviewApp = Add<ReviewApp>();
    int asked = 0;
    reviewApp.onCountPlayedGameExtended.Bind([&asked] { ++asked; });
    for (int game = 1; game <= 9; ++game) reviewApp.OnCountPlayedGame();
    EXPECT_EQ(asked, 0);
    reviewApp.OnCountPlayedGame();
    EXPECT_EQ(asked, 1);
    // The tenth call both asks and clears the count, so the loop below needs ten full calls to ask
    // again.
    EXPECT_EQ(reviewApp.CountPlayedGame(), 0);
    for (int game = 1; game <= 10; ++game) reviewApp.OnCountPlayedGame();
    EXPECT_EQ(asked, 2);

    // A new run of the app: nothing of the old count is kept.
    for (int game = 1; game <= 5; ++game) reviewApp.OnCountPlayedGame();
    // The first ReviewApp stands at 5 by now. A count kept in the store or shared between
    // components would show up here.
    auto& nextRun = Add<ReviewApp>();
    EXPECT_EQ(nextRun.CountPlayedGame(), 0);
}

// A store whose two steps answer at once as told, or later through Deliver.
class ScriptedStore final : public engine::IStoreReview {
public:
    // An empty value means that the step does not answer yet; a set one is handed to the callback
    // before the call returns.
    std::optional<engine::StoreReviewResult> request, launch;
    std::vector<std::string> calls;
    // Holds a single callback, so a second unanswered step would replace the first.
    Done pending;

    void RequestReviewFlow(Done done) override {
        calls.push_back("request");
        Answer(std::move(done), request);
    }
    void LaunchReviewFlow(Done done) override {
        calls.push_back("launch");
        Answer(std::move(done), launch);
    }
    void Deliver(const engine::StoreReviewResult& result) {
        // The callback is moved out before it runs, so a step it starts can put its own callback
        // into `pending`. With nothing waiting, Deliver does nothing.
        if (auto done = std::move(pending)) done(result);
    }

private:
    void Answer(Done done, const std::optional<engine::StoreReviewResult>& result) {
        if (result)
            done(*result);
        else
            pending = std::move(done);
    }
};

struct ReviewCase {
    const char* name;
    std::optional<engine::StoreReviewResult> request;
    // Left empty when the flow should stop before the launch; the expected calls then hold only
    // "request".
    std::optional<engine::StoreReviewResult> launch;
    std::vector<std::string> calls;
    bool opensStorePage;
};

TEST_F(DeviceServices, TheReviewFlowOpensTheStorePageOnlyWhenTheStoreSheetFails) {
    const std::string page = "https://store.example/app";
    const ReviewCase cases[] = {
        {"the sheet shows",
         engine::StoreReviewResult{true, ""},
         engine::StoreReviewResult{true, ""},
         {"request", "launch"},
         false},
        {"no review service",
         engine::StoreReviewResult{false, "no service"},
         std::nullopt,
         {"request"},
         true},
        {"the launch fails",
         engine::StoreReviewResult{true, ""},
         engine::StoreReviewResult{false, "closed"},
         {"request", "launch"},
         true},
    };
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedStore shop;
        shop.request = c.request;
        shop.launch = c.launch;
        engine::RecordingBrowser browser;
        engine::SceneObject& object = scene.Root().AddChild(c.name);
        object.SetActive(false);
        auto& review = object.AddComponent<ReviewAppInAndroid>();
        review.review = &shop;
        review.browser = &browser;
        review.linkRateUs = page;
        object.SetActive(true);
        engine::FrameLoop loop(scene);
        review.OnReviewApp();
        // The flow gets a few frames to go through its steps before the calls and the opened pages
        // are compared.
        for (int frame = 0; frame < 3; ++frame) loop.Frame(1.0f / 60.0f);
        EXPECT_EQ(shop.calls, c.calls);
        EXPECT_EQ(browser.Opened(),
                  c.opensStorePage ? std::vector<std::string>{page} : std::vector<std::string>{});
        // The component holds pointers to the shop and the browser, which end with this pass of
        // the loop. It is destroyed, and one more frame is run, while both still exist.
        object.Destroy();
        loop.Frame(1.0f / 60.0f);
    }
}

TEST_F(DeviceServices, AStoreThatAnswersLateIsWaitedFor) {
    ScriptedStore shop;
    engine::RecordingBrowser browser;
    engine::SceneObject& object = scene.Root().AddChild("review");
    object.SetActive(false);
    auto& review = object.AddComponent<ReviewAppInAndroid>();
    review.review = &shop;
    review.browser = &browser;
    review.linkRateUs = "https://store.example/app";
    object.SetActive(true);
    engine::FrameLoop loop(scene);
    // No answer was set for the request, so the store keeps the callback and the flow hangs until
    // Deliver.
    review.OnReviewApp();
    for (int frame = 0; frame < 5; ++frame) loop.Frame(1.0f / 60.0f);
    EXPECT_TRUE(browser.Opened().empty()) << "nothing is opened while the store has not answered";
    // A failed request, now late, leads to the store page just as an immediate one does, and its
    // reason ends up in the log line.
    shop.Deliver({false, "offline"});
    loop.Frame(1.0f / 60.0f);
    EXPECT_EQ(browser.Opened().size(), 1u);
    EXPECT_TRUE(Logged("The review flow failed (offline); opening the store page https://store.example/app"));
}

}  // namespace
