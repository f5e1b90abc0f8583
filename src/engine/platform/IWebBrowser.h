#pragma once
// Opens a web address in the system browser (the store page of the game).
#include <string>

namespace engine {

class IWebBrowser {
public:
    virtual ~IWebBrowser() = default;
    // False when the platform could not hand the address on.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
