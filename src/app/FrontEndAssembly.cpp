#include "app/FrontEndAssembly.h"

#include "engine/ui/UiRoot.h"
#include "ui/FrontEndBuilder.h"

namespace app {

// The screen and popup containers, the main menu, the settings popup and the
// language list. The state fields screen, popups, language and theme come
// from StateProviders, which finds the containers and settings by itself.
void FrontEndAssembly::Build(GameContext& context) {
    FrontEndBuilder::Build(context.canvas.Object());
}

}  // namespace app
