#pragma once
// One sound of the sound list: the name the game asks for, the clip file
// under "Sounds/" (its stem, without extension) and a volume kept with it.
#include <string>

struct SoundClipInfor {
    std::string id;
    std::string audioClip;
    float clipVolume = 1.0f;  // kept in the list; the player plays every clip at full volume
};
