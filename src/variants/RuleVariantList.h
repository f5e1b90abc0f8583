#pragma once
// The rule variants the game is built with, one line each in
// RuleVariantList.cpp. A new variant is a SudokuGameMode of its own files
// (its area scan, its completion condition, its saved data under
// KeyPrefixLevelData) plus its line there; it registers itself in
// SudokuGameModeFactory when it wakes.
#include <vector>

#include "engine/core/SceneObject.h"
#include "play/SudokuModeName.h"

class SudokuGameMode;
class SudokuGameModeFactory;

struct RuleVariantEntry {
    SudokuModeName name = SudokuModeName::Normal;
    SudokuGameMode& (*build)(engine::SceneObject& parent, SudokuGameModeFactory& registry) = nullptr;
};

class RuleVariantList {
public:
    static const std::vector<RuleVariantEntry>& All();
};
