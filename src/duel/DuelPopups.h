#pragma once
// The duel's three popups, all of them questions that must be answered:
//  - "duel_result": the result with both scores, the player's counters and
//    the rewards; win and draw rewards are claimed by either button, exactly
//    once: they are stored at the tap, then fly into the counters, and the
//    popup closes when the last piece has landed;
//  - "duel_surrender": leaving a duel in play asks first;
//  - "duel_abandoned": at start-up, a duel the app was killed in was
//    counted as a surrender.
// Objects a script taps: popups/<name>/card/primary_button, .../secondary_button.
#include <functional>
#include <string>
#include <vector>

#include "duel/DuelResult.h"
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "progression/ResourceData.h"
#include "ui/NavigationRefs.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
class LocalizedText;
class ResourceCounterStrip;
class ResourcesClaim;

class DuelPopups : public engine::Component {
public:
    static constexpr const char* RESULT = "duel_result";
    static constexpr const char* SURRENDER = "duel_surrender";
    static constexpr const char* ABANDONED = "duel_abandoned";

    NavigationRefs nav;
    engine::Label* resultMessage = nullptr;
    engine::Label* resultScores = nullptr;
    engine::Label* resultRewards = nullptr;
    engine::Image* resultIcon = nullptr;
    LocalizedText* resultPrimaryText = nullptr;
    engine::Label* surrenderMessage = nullptr;
    // The claim step (with its resource registry) and the counters its
    // pieces fly into; without a claim step the rewards are only shown.
    ResourcesClaim* claim = nullptr;
    ResourceCounterStrip* counters = nullptr;

    engine::SceneHook<> onClaimRewards;     // the result's rewards have just been stored
    engine::SceneHook<> onPlayAgain;        // the result's primary button after a loss
    engine::SceneHook<> onBackToDuelScreen;  // the result's primary button after a win or a draw
    engine::SceneHook<> onHome;
    engine::SceneHook<> onSurrender;

    static DuelPopups& Build(const NavigationRefs& nav, ResourcesClaim* claim);

    void OpenResult(DuelResult result, const std::string& scoresLine, const std::vector<ResourceData>& rewards);
    void OpenSurrender(const std::string& scoresLine);
    void OpenAbandoned();

private:
    void BuildResult();
    void BuildSurrender();
    void BuildAbandoned();
    // A result button: claims what is pending, then closes and goes on.
    void Answer(std::function<void()> next);
    void ClaimAndFly(std::function<void()> landed);
    void CloseResult();
    DuelResult shownResult = DuelResult::None;
    std::vector<ResourceData> shownRewards;
    bool claimPending = false;
    // Between a result button's tap and the close: later taps are ignored.
    bool answering = false;
};
