/*
 * Maps a mode name to one handler and passes play requests to it, telling the caller whether the
 * request was taken.
 */
#include "app/PlayRequestRouter.h"

#include "engine/core/Logger.h"

namespace app {

void PlayRequestRouter::Route(const std::string& modeName, Handler handler) {
    // Routing a name again replaces its earlier handler.
    handlers[modeName] = std::move(handler);
}

bool PlayRequestRouter::IsRouted(const std::string& modeName) const {
    return handlers.count(modeName) > 0;
}

bool PlayRequestRouter::RequestPlay(const std::string& modeName, int difficultyIndex) const {
    const auto found = handlers.find(modeName);
    // An empty handler is treated like an unknown mode, though IsRouted looks only at the name.
    if (found == handlers.end() || !found->second) {
        engine::Logger::Warning("[Script] Nothing listens to play requests of mode ", modeName,
                                " yet; the request is dropped.");
        return false;
    }
    if (!found->second(difficultyIndex)) {
        engine::Logger::Warning("[Script] The play request of mode ", modeName, " (difficulty ",
                                difficultyIndex, ") reached no listener.");
        return false;
    }
    return true;
}

}  // namespace app
