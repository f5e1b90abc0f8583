#pragma once
// The play modes the game is built with, one line each in PlayModeList.cpp.
// A new mode is its own files (a GameMode with a static Build and a static
// Request) plus its line there; the scene builder, the script's `play` step
// and every screen reach it through GameMode and GameModeFactory alone.
#include <vector>

#include "engine/core/SceneObject.h"
#include "play/GameModeName.h"
#include "play/PlayModeParts.h"

class GameMode;

struct PlayModeEntry {
    GameModeName name = GameModeName::NONE;
    // Builds the mode (and its mistake counter) under `parent`.
    GameMode& (*build)(engine::SceneObject& parent, const PlayModeParts& parts) = nullptr;
    // Raises the mode's own play request, as its button does: false when nothing listens yet.
    bool (*request)(int difficultyIndex) = nullptr;
};

class PlayModeList {
public:
    static const std::vector<PlayModeEntry>& All();
};
