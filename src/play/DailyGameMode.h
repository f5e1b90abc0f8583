#pragma once
// The daily challenge: one game per calendar date, played at one difficulty
// with a fixed mistake limit. The calendar chooses the date; each date keeps
// its own game under "Daily_" + the date until it is won or lost.
//
// The date of a game is fixed when it starts: its resume key and its info
// line stay with it whatever the calendar shows later, and the game is
// saved only while it is played. A win marks that date on the calendar
// and stores the months at once.
#include <memory>
#include <string>

#include "calendar/CalendarDay.h"
#include "engine/core/SceneObject.h"
#include "play/GameMode.h"
#include "play/PlayModeParts.h"
#include "puzzle/SudokuLevelData.h"

class DailyChallengeSO;
class GameEventObjectDataTypeSO;
class MonthDataContainerSO;

class DailyGameMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_DAILY_GAME = "SharedAsset/events/Game_Modes/evt_play_daily_game";

    int diffcultIndexDailyChallenge = 3;
    int totalMistakesNumber = 5;
    std::shared_ptr<SudokuLevelData> lastLevel = std::make_shared<SudokuLevelData>();
    // The key of the game in play (or last played), fixed when it started.
    std::string keyResumeLevelData;
    CalendarDay dtSelected = CalendarDay::Today();
    GameEventObjectDataTypeSO* evtPlayDailyGame = nullptr;
    DailyChallengeSO* dailyChallenge = nullptr;
    MonthDataContainerSO* monthsData = nullptr;

    DailyGameMode() { gameMode = GameModeName::Daily; }

    // The daily mode and its mistake counter on one object under `parent`.
    static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts);
    // Plays the date chosen on the calendar, as its play button does; the
    // daily difficulty is the mode's own.
    static bool Request(int difficultyIndex);

    void OnDateTimeSelected(const CalendarDay& date) { dtSelected = date; }
    void OnPlayDailyChallenge();
    // Reads the chosen date's stored game; false when there is none.
    bool LoadLevelData();

    std::string LevelResumeKeyPrefix() const override { return keyResumeLevelData; }
    std::string GameModeInfo() const override;
    std::string HomeScreenId() const override;
    void LoadComponents() override;
    bool NewGame(int diffcultIndex) override;
    void ResumeGame() override;
    void SaveData() override;
    void FinishGame(bool winGame) override;

    // The date of the game in play (or last played).
    const CalendarDay& DatePlaying() const { return datePlaying; }

    void Start() override;
    void OnDestroy() override;
    // The listener of evtPlayDailyGame.
    void OnPlayRequest(const std::any& payload);

private:
    CalendarDay datePlaying = dtSelected;
};
