#pragma once
// The one sound player of the game, reachable from everywhere. Every part
// asks for a sound by its name ("Button", "place", "star", ...); the list
// maps names to clips. It mutes itself while the sound setting is off, and
// it is also the audio the engine's buttons play their click through, so a
// click obeys the same setting.
//
// The list is a text asset, "Sounds/sound_list":
//   {"sounds": [{"id": "Button", "audioClip": "button", "clipVolume": 1.0}, ...]}
// A bad entry is logged and skipped; the others still play.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/IAudio.h"
#include "services/SoundClipInfor.h"
#include "shared/SingletonComponent.h"

template <class T>
class ISaveAndLoadData;

class SoundManager : public SingletonComponent<SoundManager>, public engine::IAudio {
public:
    static constexpr const char* BUTTON_SOUND = "Button";
    static constexpr const char* SOUND_LIST = "Sounds/sound_list";

    bool displayLogger = false;
    bool isMuteSound = false;
    // Required: the platform's audio (the scene builder hands it in).
    engine::IAudio* soundSource = nullptr;
    std::vector<SoundClipInfor> soundClipInfors;
    // The sound setting; looked up by path when created, when not set.
    ISaveAndLoadData<bool>* enabledSound = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void PlayOneShot(const std::string& name);
    void ButtonClickedSound();
    void OnSoundMute(bool mute);
    void StopSoundAudio();

    // Replaces the list; false when the text is not a sound list at all.
    bool LoadSoundList(std::string_view text);
    // The names handed to the platform since the last call (for scripts).
    std::vector<std::string> TakePlayedSounds();

    // engine::IAudio: a clip name is a sound name here.
    void PlayClip(const std::string& name) override { PlayOneShot(name); }
    void SetMuted(bool muted) override { OnSoundMute(muted); }
    bool IsMuted() const override { return isMuteSound; }
    void StopAll() override { StopSoundAudio(); }

private:
    const SoundClipInfor* Find(const std::string& name) const;
    void FollowSetting();

    std::vector<std::string> played;
};
