#pragma once
// The review flow behind the rate-us popup: the store's own review sheet
// where the platform has one, the store page in the system browser where it
// has not or where the sheet fails.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class IStoreReview;
class IWebBrowser;
}  // namespace engine

class ReviewAppInAndroid : public engine::Component {
public:
    // The store page, from the game's settings (never written in the logic).
    std::string linkRateUs;
    // Required: the platform's review sheet and browser (handed in by the scene builder).
    engine::IStoreReview* review = nullptr;
    engine::IWebBrowser* browser = nullptr;

    void Awake() override;
    void OnReviewApp();

private:
    engine::Routine ReviewFlow();
    void OpenStorePage(const std::string& why);
};
