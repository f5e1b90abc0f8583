#pragma once
// The object of a play mode that counts mistakes the usual way: the mode and its mistake
// counter on one object under `parent`, handed the catalogue and the registries.
#include "engine/core/SceneObject.h"
#include "play/CountMistakesNumber.h"
#include "play/PlayModeParts.h"

template <class Mode>
Mode& BuildPlayModeObject(engine::SceneObject& parent, const char* name, const PlayModeParts& parts) {
    auto& object = parent.AddChild(name);
    auto& mode = object.AddComponent<Mode>();
    mode.countMistake = &object.AddComponent<CountMistakesNumber>();
    mode.sudokuLevelsContainer = parts.levels;
    mode.gameModeFactory = parts.gameModeFactory;
    mode.sudokuGameModeFactory = parts.sudokuGameModeFactory;
    return mode;
}
