#pragma once
// What building a play mode and raising its play request have in common:
// a mode and its mistake counter on one object, wired to the level
// catalogue and the registries; a request on the mode's own channel that
// fails while nothing listens yet.
#include "engine/core/SceneObject.h"
#include "play/CountMistakesNumber.h"
#include "play/PlayModeParts.h"
#include "play/PlayPayload.h"

class PlayModeBuilder {
public:
    template <class Mode>
    static Mode& BuildWithMistakeCounter(engine::SceneObject& parent, const char* objectName,
                                         const PlayModeParts& parts) {
        auto& object = parent.AddChild(objectName);
        auto& mode = object.AddComponent<Mode>();
        mode.countMistake = &object.AddComponent<CountMistakesNumber>();
        mode.sudokuLevelsContainer = parts.levels;
        mode.gameModeFactory = parts.gameModeFactory;
        mode.sudokuGameModeFactory = parts.sudokuGameModeFactory;
        return mode;
    }

    // Raises the payload on the channel at that path: false when it has no listener.
    static bool RaisePlayRequest(const char* channelPath, const PlayPayload& payload);
};
