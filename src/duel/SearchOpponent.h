#pragma once
// The search phase before a duel. While its timer runs, the opponent's
// avatar changes every tenth of a second and its name reads the searching
// text with one to five dots; when the timer ends the final bot is drawn and
// announced. The length of the search is drawn for every search.
#include <string>

#include "duel/DuelIdentity.h"
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "shared/IVariable.h"
#include "util/RandomFloatValue.h"

class CountdownTimer;
class OpponentUserDataSO;

class SearchOpponent : public engine::Component {
public:
    static constexpr int MIN_DOTS_SEARCH = 1;
    static constexpr int MAX_DOTS_SEARCH = 5;

    float delayedChangeOpponent = 0.1f;
    IVariable<std::string>* opponentLocalized = nullptr;  // the neutral opponent's name
    IVariable<std::string>* searchLocalized = nullptr;    // "Searching"
    // Required: the search timer and the bot identity (handed in by the builder).
    CountdownTimer* countTimeFindMatch = nullptr;
    OpponentUserDataSO* opponentUserData = nullptr;
    RandomFloatValue durationFindMatchRnd;
    // Raised with the bot whenever what the opponent view shows changes.
    engine::SceneHook<const DuelIdentity&> evtUserChangeInfo;
    engine::SceneHook<> onReturnDefaultExtended;
    engine::SceneHook<> onSearchOpponentExtended;
    engine::SceneHook<> onSearchOpponentCompletedExtended;

    // The shown identity is the neutral one (no avatar of a bot yet).
    bool ShowsDefault() const { return showsDefault; }
    bool IsSearching() const { return searching; }
    int CountDot() const { return countDot; }

    void OnReturnDefault();
    void OnStartSearchOpponent();
    // The search timer's tick, with its elapsed seconds.
    void OnRemainTimeFindMatch(float elapsed);
    void OnSearchOpponentSuccess();
    // Stops a search in progress (the player left the duel screen).
    void StopSearch();

    // "....": countDot full stops after advancing the count.
    std::string NextDots();

    void Awake() override;

private:
    float elapsedTime = 0.0f;
    float lastTick = 0.0f;
    int countDot = MIN_DOTS_SEARCH;
    bool showsDefault = true;
    bool searching = false;
};
