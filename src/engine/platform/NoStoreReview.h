#pragma once
// The review service of a platform without an in-app review sheet (the
// desktop): every request fails at once, so the game falls back to opening
// the store page.
#include "engine/platform/IStoreReview.h"

namespace engine {

class NoStoreReview final : public IStoreReview {
public:
    static constexpr const char* NO_SERVICE = "this platform has no in-app review service";

    void RequestReviewFlow(Done done) override {
        if (done) done({false, NO_SERVICE});
    }
    void LaunchReviewFlow(Done done) override {
        if (done) done({false, NO_SERVICE});
    }
};

}  // namespace engine
