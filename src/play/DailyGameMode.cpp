#include "play/DailyGameMode.h"

#include "calendar/CalendarDateText.h"
#include "calendar/CalendarPaths.h"
#include "calendar/DailyChallengeKeys.h"
#include "calendar/DailyChallengeSO.h"
#include "calendar/MonthDataContainerSO.h"
#include "engine/core/Logger.h"
#include "play/PlayModeObject.h"
#include "play/PlayPayload.h"
#include "play/ResumeRecordReader.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "util/StringUtility.h"

GameMode& DailyGameMode::Build(engine::SceneObject& parent, const PlayModeParts& parts) {
    return BuildPlayModeObject<DailyGameMode>(parent, "DailyGameMode", parts);
}

bool DailyGameMode::Request(int difficultyIndex) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_DAILY_GAME);
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(PlayPayload{false, difficultyIndex, SudokuModeName::Normal}.ToAny());
    return true;
}

void DailyGameMode::LoadComponents() {
    GameMode::LoadComponents();
    if (!evtPlayDailyGame)
        evtPlayDailyGame = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_DAILY_GAME);
    if (!dailyChallenge)
        dailyChallenge = SearchDataFromResourcesFolder::Get<DailyChallengeSO>(CalendarPaths::DAILY_CHALLENGE);
    if (!monthsData)
        monthsData = SearchDataFromResourcesFolder::Get<MonthDataContainerSO>(CalendarPaths::MONTHS_DATA);
}

void DailyGameMode::Start() {
    if (!evtPlayDailyGame) return;
    evtPlayDailyGame->Unsubscribe({this, &DailyGameMode::OnPlayRequest});
    evtPlayDailyGame->Subscribe({this, &DailyGameMode::OnPlayRequest});
}

void DailyGameMode::OnDestroy() {
    if (evtPlayDailyGame) evtPlayDailyGame->Unsubscribe({this, &DailyGameMode::OnPlayRequest});
}

void DailyGameMode::OnPlayRequest(const std::any&) {
    if (dailyChallenge) OnDateTimeSelected(dailyChallenge->dateSelected);
    OnPlayDailyChallenge();
}

void DailyGameMode::OnPlayDailyChallenge() {
    if (dtSelected > CalendarDay::Today() || !dtSelected.IsValid()) {
        engine::Logger::Error("[Daily] A daily game for a day that cannot be played (", dtSelected.year, "-",
                              dtSelected.month, "-", dtSelected.day, ") does not start.");
        return;
    }
    // The calendar may show another date while this game is played: the
    // game keeps the key and the date it started with.
    const bool resume = LoadLevelData();
    datePlaying = dtSelected;
    PlayGame(PlayPayload{resume, diffcultIndexDailyChallenge, SudokuModeName::Normal});
}

bool DailyGameMode::LoadLevelData() {
    keyResumeLevelData = DailyChallengeKeys::ResumeKey(dtSelected);
    auto loaded = ResumeRecordReader::Load(
        keyResumeLevelData, StringUtility::CreateStringWithParams("[Daily] The stored game under ", keyResumeLevelData));
    lastLevel = std::move(loaded.record);
    return loaded.resumable;
}

// The date in the player's own way of writing it ("24. Dezember 2026"): a
// short "12/24/26" reads as a different day, or as no day, in most of our
// languages.
std::string DailyGameMode::GameModeInfo() const {
    return CalendarDateText::Full(datePlaying);
}

// A daily game is chosen on the calendar, and ends or is left back there.
std::string DailyGameMode::HomeScreenId() const {
    return ConstValue::ScreenObjName::CALENDAR;
}

bool DailyGameMode::NewGame(int diffcultIndex) {
    return NewGameWithMistakeLimit(diffcultIndex, totalMistakesNumber);
}

void DailyGameMode::ResumeGame() {
    if (currentLevelData) currentLevelData->SetValue(lastLevel);
}

void DailyGameMode::SaveData() {
    // Only under the key of the date the game started with.
    SaveGameInPlay(keyResumeLevelData);
    GameMode::SaveData();
}

void DailyGameMode::FinishGame(bool winGame) {
    // The day is stored before anything else runs: a kill right after the
    // win keeps it.
    const bool newlyWon = winGame && monthsData && monthsData->MarkDayCompleted(datePlaying);
    GameMode::FinishGame(winGame);
    lastLevel = std::make_shared<SudokuLevelData>();
    if (winGame && dailyChallenge) dailyChallenge->RecordWin(datePlaying, newlyWon);
}
