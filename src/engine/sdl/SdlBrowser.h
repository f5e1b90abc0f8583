#pragma once
// Opens web addresses in the system browser through SDL_OpenURL.
#include "engine/platform/IWebBrowser.h"

namespace engine {

class SdlBrowser final : public IWebBrowser {
public:
    bool OpenUrl(const std::string& url) override;
};

}  // namespace engine
