#include "app/PlayAssembly.h"

#include "engine/core/Scene.h"
#include "play/GameModeName.h"
#include "play/PlaySceneBuilder.h"

namespace app {

// The level catalogue, the registries of play modes and rule variants, the
// classic mode with its mistake counter. `play Normal D` raises the classic
// mode's own difficulty channel, exactly as a difficulty list entry does.
void PlayAssembly::Build(GameContext& context) {
    context.play = std::make_shared<PlaySystems>(PlaySceneBuilder::Build(context.scene.Root()));
    context.playRequests.Route(GameModeNameText(GameModeName::Normal), [](int difficulty) {
        return PlaySceneBuilder::RequestClassicGame(difficulty);
    });
}

}  // namespace app
