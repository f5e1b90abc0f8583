/*
 * Runs the store review as a routine in two steps: request the flow, then launch it, each waiting
 * frame by frame until the callback has filled a shared answer. A failure in either step leads to
 * the store page in the browser, if a link is set. Without a review service or browser nothing
 * starts.
 */
#include "services/ReviewAppInAndroid.h"

#include <memory>
#include <optional>

#include "engine/core/Logger.h"
#include "engine/platform/IStoreReview.h"
#include "engine/platform/IWebBrowser.h"

namespace {

// One answer of the store, filled by its callback. Shared, so a late answer
// after the routine died writes into memory that is still there.
using Answer = std::shared_ptr<std::optional<engine::StoreReviewResult>>;

engine::IStoreReview::Done Into(const Answer& answer) {
    return [answer](const engine::StoreReviewResult& result) { *answer = result; };
}

}  // namespace

void ReviewAppInAndroid::Awake() {
    if (!review || !browser)
        engine::Logger::Error("[ReviewApp] No review service or browser: Rate us does nothing.");
}

void ReviewAppInAndroid::OnReviewApp() {
    // Checked again because Awake only logs; ReviewFlow and OpenStorePage use the pointers
    // unchecked.
    if (!review || !browser) return;
    StartRoutine(ReviewFlow());
}

engine::Routine ReviewAppInAndroid::ReviewFlow() {
    auto requested = std::make_shared<std::optional<engine::StoreReviewResult>>();
    review->RequestReviewFlow(Into(requested));
    while (!requested->has_value()) co_await engine::NextFrame{};
    // An empty optional means the store has not answered yet; a value with ok false means it has
    // and the flow failed.
    if (!(*requested)->ok) {
        OpenStorePage((*requested)->error);
        co_return;
    }
    auto launched = std::make_shared<std::optional<engine::StoreReviewResult>>();
    review->LaunchReviewFlow(Into(launched));
    while (!launched->has_value()) co_await engine::NextFrame{};
    if (!(*launched)->ok) OpenStorePage((*launched)->error);
}

void ReviewAppInAndroid::OpenStorePage(const std::string& why) {
    if (linkRateUs.empty()) {
        engine::Logger::Error("[ReviewApp] The review flow failed (", why, ") and no store page is set.");
        return;
    }
    engine::Logger::Info("[ReviewApp] The review flow failed (", why, "); opening the store page ",
                         linkRateUs);
    browser->OpenUrl(linkRateUs);
}
