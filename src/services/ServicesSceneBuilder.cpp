/*
 * Builds the services object under a parent and returns pointers to its components. The object is
 * inactive while each component gets its platform service, so the checks in Awake find the
 * pointers filled. The sound list comes from a text asset and the store link from a shared
 * variable; if either is missing, the build still completes. The two Take functions turn what
 * happened since their last call into JSON for the state line.
 */
#include "services/ServicesSceneBuilder.h"

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "services/AttPermissionRequest.h"
#include "services/ReviewApp.h"
#include "services/ReviewAppInAndroid.h"
#include "services/SoundManager.h"
#include "services/VibrationDevice.h"
#include "shared/IVariable.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

void LoadSoundList(SoundManager& sounds) {
    const auto text = engine::Services::Assets().LoadText(SoundManager::SOUND_LIST);
    if (!text) {
        engine::Logger::Error("[Services] ", SoundManager::SOUND_LIST, " is missing; the game stays silent.");
        return;
    }
    sounds.LoadSoundList(*text);
}

std::string StorePage() {
    auto* link =
        SearchDataFromResourcesFolder::Get<IVariable<std::string>>(ServicesSceneBuilder::LINK_RATE_US);
    // With no link asset the string is empty, and ReviewAppInAndroid then logs an error instead of
    // opening a page.
    return link ? link->GetValue() : std::string();
}

}  // namespace

ServicesObjects ServicesSceneBuilder::Build(engine::SceneObject& parent, const DevicePlatform& platform) {
    engine::SceneObject& root = parent.AddChild(OBJECT_NAME);
    // Asleep while the collaborators are handed in; each wakes complete.
    root.SetActive(false);
    ServicesObjects made;

    made.sounds = &root.AddComponent<SoundManager>();
    made.sounds->soundSource = &platform.audio;
    LoadSoundList(*made.sounds);

    made.vibration = &root.AddComponent<VibrationDevice>();
    made.vibration->device = &platform.vibration;

    made.reviewApp = &root.AddComponent<ReviewApp>();
    made.review = &root.AddComponent<ReviewAppInAndroid>();
    made.review->review = &platform.review;
    made.review->browser = &platform.browser;
    made.review->linkRateUs = StorePage();
    // The lambda captures a copy of this pointer, as made is a local that is gone once Build
    // returns.
    ReviewAppInAndroid* review = made.review;
    made.reviewApp->onReviewAppInAndroid.Bind([review] { review->OnReviewApp(); });

    made.tracking = &root.AddComponent<AttPermissionRequest>();
    root.SetActive(true);
    return made;
}

nlohmann::ordered_json ServicesSceneBuilder::TakeSounds(const ServicesObjects& made) {
    // Null means there is no player; a player that played nothing gives an empty array.
    return made.sounds ? nlohmann::ordered_json(made.sounds->TakePlayedSounds()) : nullptr;
}

nlohmann::ordered_json ServicesSceneBuilder::TakeVibrations(const ServicesObjects& made) {
    return made.vibration ? nlohmann::ordered_json(made.vibration->TakeVibrationsAsked()) : nullptr;
}
