#pragma once
// A browser that opens nothing: headless runs and tests use it in place of
// the system browser. It logs and keeps every address it was given.
#include <string>
#include <vector>

#include "engine/core/Logger.h"
#include "engine/platform/IWebBrowser.h"

namespace engine {

class RecordingBrowser final : public IWebBrowser {
public:
    bool OpenUrl(const std::string& url) override {
        Logger::Info("[Browser] Open ", url, " (no browser in this run)");
        opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

}  // namespace engine
