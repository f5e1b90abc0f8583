/*
 * Turns sound names into clips and passes them to the platform's audio. LoadSoundList fills the
 * table; PlayOneShot looks a name up, brings the mute state in line with the saved setting, and
 * plays the clip unless muted. Button clicks that arrive through the IAudio interface take the
 * same path, since PlayClip forwards to PlayOneShot. The names played collect in a list until
 * TakePlayedSounds empties it.
 */
#include "services/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "engine/platform/AudioService.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/LogColors.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/StringUtility.h"

// The audio service is handed back only if this manager is still the registered one, so a
// replacement set in the meantime is kept.
void SoundManager::OnDestroy() {
    // Clicks of buttons that outlive the scene fall back to the device.
    if (&engine::AudioService::Get() == this) engine::AudioService::Set(soundSource);
    SingletonComponent<SoundManager>::OnDestroy();
}

void SoundManager::Awake() {
    SingletonComponent<SoundManager>::Awake();
    // A setting assigned beforehand wins over the lookup.
    if (!enabledSound)
        enabledSound = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<bool>>(
            ResourcesPathGame::ENABLED_SOUND_SAVE_AND_LOAD_DATA);
    if (!soundSource) engine::Logger::Error("[SoundManager] No audio source: the game stays silent.");
}

const SoundClipInfor* SoundManager::Find(const std::string& name) const {
    for (const SoundClipInfor& sound : soundClipInfors)
        if (sound.id == name) return &sound;
    return nullptr;
}

// The setting is read when a sound is asked for, so a change in the
// settings popup holds from the next sound on without a listener.
void SoundManager::FollowSetting() {
    if (!enabledSound) return;
    // The setting stores enabled and the flag stores muted, hence the negation. With a setting
    // present, a mute state set directly through OnSoundMute lasts only until the next known sound
    // is asked for.
    const bool mute = !enabledSound->GetValue();
    if (mute != isMuteSound) OnSoundMute(mute);
}

void SoundManager::PlayOneShot(const std::string& name) {
    const SoundClipInfor* sound = Find(name);
    if (!sound) return;
    FollowSetting();
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText("Sound name : " + name, LogColors::CYAN));
    if (isMuteSound || !soundSource) return;
    soundSource->PlayClip(sound->audioClip);
    played.push_back(name);
}

void SoundManager::ButtonClickedSound() {
    if (displayLogger) engine::Logger::Info(StringUtility::ColorText("Button Clicked ", LogColors::CYAN));
    PlayOneShot(BUTTON_SOUND);
}

void SoundManager::OnSoundMute(bool mute) {
    isMuteSound = mute;
    if (soundSource) soundSource->SetMuted(mute);
}

void SoundManager::StopSoundAudio() {
    if (soundSource) soundSource->StopAll();
}

bool SoundManager::LoadSoundList(std::string_view text) {
    // With exceptions turned off, broken text gives a discarded value, which is not an object and
    // so fails the test below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("sounds") || !document["sounds"].is_array()) {
        engine::Logger::Error("[SoundManager] ", SOUND_LIST, " is not a sound list; no sounds are played.");
        return false;
    }
    // Cleared only after the check, so text that is not a sound list leaves the earlier one
    // intact.
    soundClipInfors.clear();
    int index = 0;
    for (const auto& entry : document["sounds"]) {
        const bool named = entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                           entry.contains("audioClip") && entry["audioClip"].is_string();
        if (!named || entry["id"].get<std::string>().empty()) {
            engine::Logger::Error("[SoundManager] Sound ", index, " of ", SOUND_LIST,
                                  " needs an id and an audioClip; skipped.");
            // Skipped entries count too, so the logged number is the position in the file, from 0.
            ++index;
            continue;
        }
        SoundClipInfor sound{entry["id"].get<std::string>(), entry["audioClip"].get<std::string>()};
        if (entry.contains("clipVolume") && entry["clipVolume"].is_number())
            sound.clipVolume = entry["clipVolume"].get<float>();
        soundClipInfors.push_back(std::move(sound));
        ++index;
    }
    return true;
}

std::vector<std::string> SoundManager::TakePlayedSounds() {
    std::vector<std::string> out;
    out.swap(played);
    return out;
}
