#pragma once
// What every scene assembly gets from the composition root: the scene with
// its canvas, the options of this run, and the places where an assembly
// plugs its pieces into the script runner (state fields, play requests, board
// lookups). The context lives as long as the game.
#include <memory>

#include "app/GameOptions.h"
#include "app/GameStateReport.h"
#include "app/PlayRequestRouter.h"
#include "app/ScriptTargets.h"

namespace engine {
class Scene;
class UiRoot;
class IBackend;
}  // namespace engine

struct PlaySystems;
class FrontEnd;

namespace app {

struct GameContext {
    engine::Scene& scene;
    engine::UiRoot& canvas;  // on the scene root; every screen goes below it
    engine::IBackend& backend;
    const GameOptions& options;
    GameStateReport& state;
    PlayRequestRouter& playRequests;
    ScriptTargets& scriptTargets;
    // Set by FrontEndAssembly: the screen and popup containers (nav) that
    // every later screen and popup joins.
    FrontEnd* frontEnd = nullptr;
    // Set by PlayAssembly: what the board, header and popups bind to.
    std::shared_ptr<PlaySystems> play;
};

}  // namespace app
