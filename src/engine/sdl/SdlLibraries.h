#pragma once
// SDL, SDL2_ttf and SDL2_image started once per process however many
// backends come and go (tests create many).
namespace engine {

class SdlLibraries {
public:
    // False (logged) when SDL cannot start the subsystems asked for.
    static bool Acquire(bool withVideoAndAudio);
    static void Release(bool withVideoAndAudio);
};

}  // namespace engine
