#pragma once
// How a play mode that counts mistakes joins the scene: the mode and its
// mistake counter on one object, with the catalogue and the registries of
// the scene builder.
//
//   static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts) {
//       return ModeWithMistakes::Build<DailyGameMode>(parent, "DailyGameMode", parts);
//   }
#include <string>

#include "engine/core/SceneObject.h"
#include "play/CountMistakesNumber.h"
#include "play/PlayModeParts.h"

class ModeWithMistakes {
public:
    template <class Mode>
    static Mode& Build(engine::SceneObject& parent, std::string name, const PlayModeParts& parts) {
        auto& object = parent.AddChild(std::move(name));
        auto& mode = object.AddComponent<Mode>();
        mode.countMistake = &object.AddComponent<CountMistakesNumber>();
        mode.sudokuLevelsContainer = parts.levels;
        mode.gameModeFactory = parts.gameModeFactory;
        mode.sudokuGameModeFactory = parts.sudokuGameModeFactory;
        return mode;
    }
};
