#pragma once
// Where the `play MODE [DIFFICULTY]` script step goes. The play-mode assembly
// routes each mode to the same request its own button raises (the classic
// mode: a new-game payload on its difficulty channel); a mode nobody routed
// only logs that nothing listens.
#include <functional>
#include <map>
#include <string>

namespace app {

class PlayRequestRouter {
public:
    // Raises the request; returns false when nothing listened to it.
    using Handler = std::function<bool(int difficultyIndex)>;

    void Route(const std::string& modeName, Handler handler);
    bool IsRouted(const std::string& modeName) const;
    // True when a listener took the request.
    bool RequestPlay(const std::string& modeName, int difficultyIndex) const;

private:
    std::map<std::string, Handler> handlers;
};

}  // namespace app
