#pragma once
// The store's in-app review sheet, in two asynchronous steps as the stores
// offer it: ask for a review flow, then launch it. Each step answers once,
// on the main thread, with whether it worked and why not.
#include <functional>
#include <string>

namespace engine {

struct StoreReviewResult {
    bool ok = false;
    std::string error;  // empty when ok
};

class IStoreReview {
public:
    using Done = std::function<void(const StoreReviewResult&)>;

    virtual ~IStoreReview() = default;
    virtual void RequestReviewFlow(Done done) = 0;
    // Only after a successful request.
    virtual void LaunchReviewFlow(Done done) = 0;
};

}  // namespace engine
