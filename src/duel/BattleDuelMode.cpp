/*
 * Runs a duel against a simulated opponent, from the request to the rewards. OnPlayRequest starts
 * a search, OnSearchOpponentCompleted draws the opponent's figures, and after a short wait
 * OnPlayBattleDuel starts the game. NewGame sets the target score, LoadContentModeImmediately
 * prepares the hearts and the player's side, and StartDuelTimers sets the bot and the clock going.
 * The ends of a duel meet in FinishGame, which the finishing flag keeps to one run, and
 * ApplyResult announces the outcome. A stored key marks a duel in play, so the next start can
 * count a broken-off one as lost.
 */
#include "duel/BattleDuelMode.h"

#include <algorithm>

#include "duel/CountMistakesBattleDuelMode.h"
#include "duel/DuelPopupPause.h"
#include "duel/DuelTuning.h"
#include "duel/MyBehaviour.h"
#include "duel/OpponentBehaviour.h"
#include "duel/SearchOpponent.h"
#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioService.h"
#include "play/PlayPayload.h"
#include "play/Timer.h"
#include "progression/CountdownTimer.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "statistics/StatisticsContainer.h"
#include "ui/UIPopupContainer.h"
#include "util/StringUtility.h"

namespace {

// The bot's names: short, friendly, and readable in every language of the game.
const std::vector<std::string> BOT_NAMES{"Mila", "Tomek", "Aiko", "Luca", "Nora", "Ravi", "Elif", "Jonas",
                                         "Sofia", "Kenji", "Ines", "Oskar", "Yara", "Pavel", "Lena", "Marco"};
constexpr int AVATAR_COUNT = 12;

template <class T>
T& AddPiece(engine::SceneObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<T>();
}

void ConfigureBot(BattleDuelMode& mode) {
    mode.opponentUserData.opponentNames = BOT_NAMES;
    mode.opponentUserData.avatarsIndexRnd = RandomIntValue{0, AVATAR_COUNT};
    mode.opponentLevel.rndLevelIndex = RandomIntValue{DuelTuning::LEVEL_OFFSET_MIN, DuelTuning::LEVEL_OFFSET_MAX};
    // Bots who have played a while: a few dozen duels, a little more often won.
    mode.opponentWins.statsBase = 40.0f;
    mode.opponentWins.statsRangeRnd = RandomIntValue{-30, 60};
    mode.opponentLosses.statsBase = 35.0f;
    mode.opponentLosses.statsRangeRnd = RandomIntValue{-30, 50};
    // One rate for each difficulty, so the list stays as long as the range that
    // SetDifficultModeIndex accepts.
    mode.rewards.increaseRateExpBattleMode = std::vector<float>(DuelTuning::DIFFICULTY_COUNT, 0.5f);
}

}  // namespace

BattleDuelMode::BattleDuelMode() {
    gameMode = GameModeName::Battle;
    totalMistakesNumber = DuelTuning::HEARTS;
    difficultIndexBattleDuel = DuelTuning::DUEL_DIFFICULTY;
}

BattleDuelMode::~BattleDuelMode() = default;

// Creates the whole tree of parts and wires them here. The callbacks below hold a reference to the
// mode, so they must not be called once it is gone.
GameMode& BattleDuelMode::Build(engine::SceneObject& parent, const PlayModeParts& parts) {
    auto& object = parent.AddChild("BattleDuelMode");
    auto& mode = object.AddComponent<BattleDuelMode>();
    mode.sudokuLevelsContainer = parts.levels;
    mode.gameModeFactory = parts.gameModeFactory;
    mode.sudokuGameModeFactory = parts.sudokuGameModeFactory;
    ConfigureBot(mode);

    mode.myHearts = &object.AddComponent<CountMistakesBattleDuelMode>();
    mode.countMistake = mode.myHearts;
    mode.myBehaviour = &object.AddComponent<MyBehaviour>();
    mode.myBehaviour->countMistake = mode.myHearts;

    engine::SceneObject& bot = object.AddChild("opponent");
    mode.opponentCountMistake = &bot.AddComponent<CountMistakesBattleDuelMode>();
    auto& placements = bot.AddComponent<CountdownTimer>();
    auto& opponent = bot.AddComponent<OpponentBehaviour>();
    opponent.fillNumberCountTime = &placements;
    opponent.countMistakes = mode.opponentCountMistake;
    opponent.rateFillWrongNumber = DuelTuning::MISTAKE_RATE;
    mode.opponent = &opponent;

    mode.duelClock = &AddPiece<CountdownTimer>(object, "duel_clock");
    mode.popupPause = &object.AddComponent<DuelPopupPause>();
    // The bot's placements and the duel clock are held together, so neither side gains time. The
    // search timer is not in the list.
    mode.popupPause->timers = {&placements, mode.duelClock};

    engine::SceneObject& search = object.AddChild("search");
    auto& searchTimer = search.AddComponent<CountdownTimer>();
    auto& searchOpponent = search.AddComponent<SearchOpponent>();
    searchOpponent.countTimeFindMatch = &searchTimer;
    searchOpponent.opponentUserData = &mode.opponentUserData;
    searchOpponent.durationFindMatchRnd =
        RandomFloatValue{DuelTuning::SEARCH_MIN_SECONDS, DuelTuning::SEARCH_MAX_SECONDS};
    mode.searchOpponent = &searchOpponent;

    // Each end of a duel reaches FinishGame; the rule there decides the result.
    mode.myHearts->onOutRangeMistakes.Bind([&mode] { mode.FinishGame(false); });
    mode.opponentCountMistake->onOutRangeMistakes.Bind([&mode] { mode.FinishGame(false); });
    opponent.onOpponentCompletedLevel.Bind([&mode] { mode.FinishGame(false); });
    mode.duelClock->onCountdownTick.Bind([&mode](float elapsed) {
        // The clock reports elapsed time while the display counts down: in a duel of 300 seconds,
        // 20 elapsed shows as 280 left.
        mode.OnRemainTime(DuelTuning::PaceFor(mode.difficultIndexBattleDuel).duelSeconds - elapsed);
    });
    mode.duelClock->onCountdownEnd.Bind([&mode] { mode.FinishGame(false); });
    searchOpponent.onSearchOpponentCompletedExtended.Bind([&mode] { mode.OnSearchOpponentCompleted(); });
    // The bot and the duel clock start when the board's entry has played and input opens.
    mode.onLoadContentModeFinishAnimationExtended.Bind([&mode](const std::any&) { mode.StartDuelTimers(); });
    return mode;
}

// False means that nobody is listening, for example before FirstFrame has subscribed, so the
// caller can tell that no duel will follow.
bool BattleDuelMode::Request(int difficultyIndex) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_BATTLE_GAME);
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(PlayPayload{false, difficultyIndex, SudokuModeName::Normal}.ToAny());
    return true;
}

void BattleDuelMode::Start() {
    if (!evtPlayBattleGame)
        evtPlayBattleGame = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_BATTLE_GAME);
    StartRoutine(FirstFrame());
}

engine::Routine BattleDuelMode::FirstFrame() {
    // The statistics have read their stored records by now.
    co_await engine::WaitSeconds{DELAY_UPDATE_STATS};
    // An abandoned duel is counted before the totals are read, so the loss is already in the
    // numbers shown.
    CountAbandonedDuel();
    UpdateWinAndLoseStats();
    if (evtPlayBattleGame) {
        // Removing the handler first keeps it subscribed once, or one request would be handled
        // twice.
        evtPlayBattleGame->Unsubscribe({this, &BattleDuelMode::OnPlayRequest});
        evtPlayBattleGame->Subscribe({this, &BattleDuelMode::OnPlayRequest});
    } else {
        engine::Logger::Error("[Duel] No play request channel: the duel cannot be started");
    }
    MarkReadyForPlay();
}

void BattleDuelMode::OnDestroy() {
    if (evtPlayBattleGame) evtPlayBattleGame->Unsubscribe({this, &BattleDuelMode::OnPlayRequest});
}

// The container is looked up once and remembered. A failed lookup is not remembered, so the next
// call tries again.
StatisticsContainer* BattleDuelMode::Statistics() {
    if (!searchStatisticsData) searchStatisticsData = GetScene().FindComponent<StatisticsContainer>(true);
    return searchStatisticsData;
}

// The key is built from the current difficulty member, so each difficulty has its own record:
// difficulty 2 gives a key ending in _2. Change the member first to reach another record.
std::string BattleDuelMode::DuelStatisticsKey() const {
    return std::string(GameModeNameText(gameMode)) + "_" + SudokuModeNameText(SudokuModeName::Normal) + "_" +
           std::to_string(difficultIndexBattleDuel);
}

// An index out of range leaves the earlier difficulty in force. A good one goes to the rewards as
// well, and the totals are read again because they belong to another record.
void BattleDuelMode::SetDifficultModeIndex(int index) {
    if (index < 0 || index >= DuelTuning::DIFFICULTY_COUNT) {
        engine::Logger::Warning("[Duel] No difficulty ", index, "; the duel keeps difficulty ",
                                difficultIndexBattleDuel);
        return;
    }
    difficultIndexBattleDuel = index;
    rewards.difficultIndexBattleDuelOutside = index;
    UpdateWinAndLoseStats();
}

void BattleDuelMode::UpdateWinAndLoseStats() {
    StatisticsContainer* statistics = Statistics();
    const StatisticsData* record = statistics ? statistics->Find(DuelStatisticsKey()) : nullptr;
    // Tells missing statistics from a missing record, since both leave the two totals at 0.
    statsKnown = statistics != nullptr;
    winStats = record ? static_cast<float>(record->gamesWon) : 0.0f;
    loseStats = record ? static_cast<float>(record->gamesLose) : 0.0f;
    onStatsChanged.Invoke();
}

void BattleDuelMode::OnPlayRequest(const std::any& payloadObject) {
    const auto payload = PlayPayload::FromAny(payloadObject);
    if (!payload) return;
    if (IsPlaying()) {
        engine::Logger::Warning("[Duel] A duel is in play; the new request waits for its end");
        return;
    }
    SetDifficultModeIndex(payload->difficultIndex);
    if (!searchOpponent) return;
    // The old search is cancelled while its flag is still set, because CancelSearch does nothing
    // without it. Only then is the flag raised for the new one.
    CancelSearch();
    searchPending = true;
    onSearchRequested.Invoke(difficultIndexBattleDuel);
    // The level goes back to its default before the search starts, and a new one is drawn when the
    // search completes.
    opponentLevel.ReturnDefault();
    searchOpponent->OnReturnDefault();
    searchOpponent->OnStartSearchOpponent();
}

void BattleDuelMode::OnSearchOpponentCompleted() {
    opponentLevel.OnDisplayLevel();
    // The level is drawn first and then copied, so the user data shows the same number. The wins
    // and losses are drawn before listeners hear of the opponent.
    opponentUserData.userData.level = opponentLevel.GetValue();
    opponentWins.Draw();
    opponentLosses.Draw();
    onOpponentFound.Invoke();
    Timer::Schedule(this, DuelTuning::FOUND_SECONDS, [this] { OnPlayBattleDuel(); });
}

// The flag covers both the search and the wait after it, so both are stopped here. Without
// stopping the schedule, a cancelled duel would still start when the wait ran out.
void BattleDuelMode::CancelSearch() {
    if (!searchPending) return;
    searchPending = false;
    if (searchOpponent) searchOpponent->StopSearch();
    Timer::StopSchedule(this);
}

void BattleDuelMode::OnPlayBattleDuel() {
    if (IsPlaying()) return;
    // From here on CancelSearch has no effect. The result and rewards of the last duel are cleared
    // before the new game starts.
    searchPending = false;
    OnRemainTime(0.0f);
    lastResult = DuelResult::None;
    lastRewards.clear();
    PlayGame(PlayPayload{false, difficultIndexBattleDuel, SudokuModeName::Normal});
}

void BattleDuelMode::OnRemainTime(float seconds) {
    // The clock's last tick can pass the limit by part of a frame, so a time below zero is shown
    // as zero.
    remainTimeText = StringUtility::ConvertToMinuteSecond(seconds < 0.0f ? 0.0f : seconds);
    onRemainTimeChanged.Invoke(remainTimeText);
}

int BattleDuelMode::CountEmptyCells(const SudokuLevelData& record) {
    int empty = 0;
    for (int row = 0; row < record.gridSize; ++row)
        for (int col = 0; col < record.gridSize; ++col)
            if (record.GetCellType(row, col) == CellType::Empty) ++empty;
    return empty;
}

bool BattleDuelMode::NewGame(int diffcultIndex) {
    // The base class has to make the board first, since the mistakes limit and the target are set
    // on its record. A failure there, or no level data, ends the call before either is touched.
    if (!GameMode::NewGame(diffcultIndex) || !currentLevelData) return false;
    SudokuLevelData& record = currentLevelData->Current();
    record.totalMistakes = totalMistakesNumber;
    // The target belongs to this board and is known before any view loads,
    // so no side can finish against a target of 0 or of the last board.
    scoresRequestWinGame = CountEmptyCells(record) * INCREASE_SCORE;
    return true;
}

// Needs the target that NewGame worked out. The limits and level data are handed to the parts
// before their own LoadContent calls, and the base class loads last, when both sides are ready.
void BattleDuelMode::LoadContentModeImmediately(const std::any& payload) {
    finishing = false;
    myHearts->totalMistakes = totalMistakesNumber;
    opponentCountMistake->totalMistakes = totalMistakesNumber;
    myHearts->currentLevelData = currentLevelData;
    myBehaviour->currentLevelData = currentLevelData;
    myBehaviour->totalMistakes = totalMistakesNumber;
    myBehaviour->LoadContent(scoresRequestWinGame);
    opponentCountMistake->LoadContent();
    OnRemainTime(DuelTuning::PaceFor(difficultIndexBattleDuel).duelSeconds);
    // Until the duel ends, a start-up that finds this key counts it as a surrender.
    SaveAndLoadData::SaveString(UNFINISHED_DUEL_KEY, std::to_string(difficultIndexBattleDuel));
    GameMode::LoadContentModeImmediately(payload);
}

void BattleDuelMode::StartDuelTimers() {
    // The board's entry may finish after the duel has already ended, and then no timer may start.
    if (!IsPlaying()) return;
    const DuelPace& pace = DuelTuning::PaceFor(difficultIndexBattleDuel);
    // The pace range is set before the bot loads, so that its content is loaded with this
    // difficulty's pace in place.
    opponent->fillNumberTimeRnd = RandomFloatValue{pace.minSeconds, pace.maxSeconds};
    // The bot's own source, seeded from the game's: the same --seed gives the same bot.
    opponent->LoadContent(scoresRequestWinGame, engine::Random::Global().Next());
    duelClock->enabledTimeLimit = true;
    duelClock->StartCountdownWithTimerLimitCustom(pace.duelSeconds);
    auto* popups = GetScene().FindComponent<UIPopupContainer>(true);
    // A popup may already be open when the timers start, so its state is passed along and not only
    // later changes.
    popupPause->Follow(true, popups && popups->IsPopupOpen());
}

// Runs from both FinishGame and Reset, so one duel can pass through it twice. FinishGame reads the
// scores and heart counts after this call, so the result rests on what the two sides' Reset
// methods leave in them.
void BattleDuelMode::StopDuelTimers() {
    popupPause->Follow(false, false);
    opponent->Reset();
    duelClock->DisableCountTimer();
    myBehaviour->Reset();
}

int BattleDuelMode::MyScore() const {
    return myBehaviour ? myBehaviour->GetValue() : 0;
}

int BattleDuelMode::OpponentScore() const {
    return opponent ? opponent->GetValue() : 0;
}

void BattleDuelMode::OnSurrender() {
    if (!IsPlaying()) return;
    engine::Logger::Info("[Duel] The player surrenders");
    myBehaviour->OnSurrender();
}

void BattleDuelMode::FinishGame(bool winGame) {
    // Two ends in one frame (the bot's last number as the clock runs out) finish once.
    if (!IsPlaying() || finishing) return;
    // Set before anything else, because the calls below can lead back here or into Reset. With the
    // flag up, FinishGame returns at once and Reset takes its plain path instead of surrendering.
    finishing = true;
    myBehaviour->ScoreBoard();
    StopDuelTimers();
    engine::AudioService::Get().PlayClip("battle_finish");
    // The callbacks pass winGame as false whichever side ended the duel; the scores and both heart
    // counts go in beside it to settle the result. It is kept in a local because closing the game
    // below resets the parts.
    const DuelResult result = DecideDuelResult(MyScore(), OpponentScore(), winGame, myHearts->IsOutRange(),
                                               opponentCountMistake->IsOutRange());
    engine::Logger::Info("[Duel] Finished: ", DuelResultName(result), " ", MyScore(), " to ", OpponentScore());
    // An empty text means no open duel, which is how CountAbandonedDuel reads it at the next
    // start.
    SaveAndLoadData::SaveString(UNFINISHED_DUEL_KEY, "");
    if (result == DuelResult::Draw)
        FinishDrawnGame();
    else
        GameMode::FinishGame(result == DuelResult::Win);
    // The result is announced after the game is closed but with the flag still up, so a listener
    // that calls Reset does not bring about a second finish.
    ApplyResult(result);
    finishing = false;
}

// A draw is neither won nor lost: the game was played and its time counts.
void BattleDuelMode::FinishDrawnGame() {
    // The played time is added before Reset, while the level is still the one just played.
    if (currentLevelData) UpdateStatistics(StatisticsName::PlayedTime, currentLevelData->Current().playedTime);
    onFinishGame.Raise(false);
    Reset();
}

// The totals on show are raised by one in memory instead of being read again: 12 wins become 13. A
// draw changes neither. The result and rewards are stored before the last event, so its listeners
// can read them.
void BattleDuelMode::ApplyResult(DuelResult result) {
    lastResult = result;
    lastRewards.clear();
    if (result == DuelResult::Win) {
        winStats += 1.0f;
        lastRewards = rewards.WinGame();
    } else if (result == DuelResult::Draw) {
        onDraw.Invoke();
        lastRewards = rewards.DrawGame();
    } else {
        loseStats += 1.0f;
    }
    onStatsChanged.Invoke();
    onDuelFinished.Invoke(result);
}

void BattleDuelMode::Reset() {
    // Whatever ends a duel in play without its result (a reset from outside)
    // is a surrender, never a duel quietly gone.
    if (IsPlaying() && !finishing) {
        OnSurrender();
        // The surrender may already have ended the duel through the hearts' callback; if not, it
        // is finished here as not won. Finishing a draw calls Reset again with the flag up, and
        // that inner call does the actual reset.
        if (IsPlaying()) FinishGame(false);
        return;
    }
    StopDuelTimers();
    GameMode::Reset();
}

void BattleDuelMode::CountAbandonedDuel() {
    const std::string stored = SaveAndLoadData::GetString(UNFINISHED_DUEL_KEY, "");
    if (stored.empty()) return;
    // Cleared before counting, so the same duel is not counted again at a later start.
    SaveAndLoadData::SaveString(UNFINISHED_DUEL_KEY, "");
    int difficulty = DuelTuning::DUEL_DIFFICULTY;
    try {
        // Text that does not begin with a number, or a number too large for an int, throws and
        // leaves the default difficulty in place.
        difficulty = std::stoi(stored);
    } catch (const std::exception&) {
        engine::Logger::Warning("[Duel] The unfinished duel's difficulty \"", stored, "\" is unreadable; ",
                                "it is counted at difficulty ", difficulty);
    }
    StatisticsContainer* statistics = Statistics();
    if (!statistics) {
        engine::Logger::Error("[Duel] No statistics: the unfinished duel cannot be counted");
        return;
    }
    const int keep = difficultIndexBattleDuel;
    // The key is built from this member, so it is swapped for the stored difficulty and put back
    // at the end. The clamp keeps a stored number outside the range on an existing difficulty: -3
    // becomes 0.
    difficultIndexBattleDuel = std::clamp(difficulty, 0, DuelTuning::DIFFICULTY_COUNT - 1);
    // The record has to be selected before the update, which names only the statistic and not the
    // difficulty.
    statistics->SelectCurrent(DuelStatisticsKey());
    statistics->UpdateStatistics(StatisticsName::GamesLose, 1.0f, false);
    statistics->Save();
    engine::Logger::Info("[Duel] A duel left unfinished counts as a surrender: ", DuelStatisticsKey());
    difficultIndexBattleDuel = keep;
    onAbandonedDuelCounted.Invoke();
}
