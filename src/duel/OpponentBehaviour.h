#pragma once
// The bot in play. After a drawn delay it places a number: a mistake (one
// heart of its row) with the configured chance, otherwise a correct number
// worth 100 points; at the duel's target it has finished its board. It
// never touches the player's board: its placements exist only as its score.
// Its timer stops whenever the player's clock stops (DuelPopupPause holds
// it while a popup is open; no frames reach it in the background). Its draws come from a source of its own, seeded from the
// game's seeded source when the duel starts, so a duel under --seed is
// repeatable whatever the player taps.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneHook.h"
#include "util/RandomFloatValue.h"

class CountdownTimer;
class CountMistakesBattleDuelMode;
class DuelScoreBar;

class OpponentBehaviour : public engine::Component {
public:
    RandomFloatValue fillNumberTimeRnd;
    // Required (handed in by the builder).
    CountdownTimer* fillNumberCountTime = nullptr;
    CountMistakesBattleDuelMode* countMistakes = nullptr;
    float rateFillWrongNumber = 20.0f;
    RandomFloatValue percentWrongNumber{0.0f, 100.0f};
    DuelScoreBar* scoreProgressBar = nullptr;  // optional
    std::string scoreResultPopupDisplay = "0";
    engine::SceneHook<> onOpponentCompletedLevel;
    engine::SceneHook<> onOpponentFillCorrect;

    int GetValue() const { return score; }
    void SetValue(int) {}
    int Target() const { return scoresRequestWinGame; }
    bool IsPlaying() const { return playing; }
    bool IsPaused() const;

    // Starts the bot toward `target` with its draws seeded by `seed`.
    void LoadContent(int target, std::uint64_t seed);
    // The placement timer's end.
    void OnFillNumber();
    void CorrectNumber();
    void WrongNumber();
    void Reset();

    void Awake() override;

private:
    void StartPlacementTimer();
    engine::Random random{0};
    int scoresRequestWinGame = 0;
    int score = 0;
    bool playing = false;
    bool completed = false;
};
