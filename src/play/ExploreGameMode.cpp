/*
 * Runs one variant puzzle per calendar day and keeps its record under a key built from the
 * variant. A play request first brings the day up to date, which picks the variant, drops old data
 * and loads any stored record, and then starts or resumes the game. For a new killer game the base
 * class fills the level, cages are fetched or made, and only then are clues removed. Most steps
 * depend on sudokuModeName, so it has to be set before a key is built. Views follow along through
 * onExploreDayChanged.
 */
#include "play/ExploreGameMode.h"

#include "engine/core/Clock.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Services.h"
#include "generator/KillerClueThinning.h"
#include "play/PlayModeObject.h"
#include "play/ExploreSchedule.h"
#include "play/PlayModeParts.h"
#include "play/PlayPayload.h"
#include "play/ResumeRecordReader.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/RandomUtility.h"
#include "util/StringUtility.h"
#include "variants/SudokuGameModeFactory.h"
#include "variants/SudokuKillerMode.h"

ExploreGameMode::~ExploreGameMode() = default;

GameMode& ExploreGameMode::Build(engine::SceneObject& parent, const PlayModeParts& parts) {
    return BuildPlayModeObject<ExploreGameMode>(parent, "ExploreGameMode", parts);
}

bool ExploreGameMode::Request(int /*difficultyIndex*/) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_EXPLORE_GAME);
    // Without a listener the request would be lost, so the caller is told false. This mode
    // subscribes only at the end of its first frame, so an earlier call can fail this way.
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(std::any());
    return true;
}

void ExploreGameMode::LoadComponents() {
    GameMode::LoadComponents();
    if (!evtPlayExploreGame)
        evtPlayExploreGame = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_EXPLORE_GAME);
}

void ExploreGameMode::Start() {
    StartRoutine(FirstFrame());
}

// At the end of the first frame every component of the scene has started, so
// the menu views the mode drives no longer reset themselves after it.
engine::Routine ExploreGameMode::FirstFrame() {
    co_await engine::EndOfFrame{};
    if (evtPlayExploreGame) {
        // Removing the handler first keeps it from being subscribed twice, which would handle one
        // request two times.
        evtPlayExploreGame->Unsubscribe({this, &ExploreGameMode::OnPlayRequest});
        evtPlayExploreGame->Subscribe({this, &ExploreGameMode::OnPlayRequest});
    }
    // The variant and the stored record must be in place before the mode reports itself ready.
    RefreshDay();
    MarkReadyForPlay();
}

void ExploreGameMode::OnDestroy() {
    if (evtPlayExploreGame) evtPlayExploreGame->Unsubscribe({this, &ExploreGameMode::OnPlayRequest});
}

void ExploreGameMode::OnPlayRequest(const std::any& /*payload*/) {
    OnPlayExploreGame();
}

engine::LocalDate ExploreGameMode::Today() const {
    return engine::ToLocalDate(engine::Services::Clock().Now());
}

SudokuModeName ExploreGameMode::TodayVariant() const {
    // With reverseMode off, day 12 gives Killer and day 13 gives Frozen; with it on, the two are
    // swapped.
    return ExploreSchedule::VariantOfDay(Today().day, reverseMode);
}

bool ExploreGameMode::IsToday() const {
    const engine::LocalDate today = Today();
    return dateTimePlay.day == today.day && dateTimePlay.month == today.month && dateTimePlay.year == today.year;
}

void ExploreGameMode::RefreshDay() {
    const engine::WallTime now = engine::Services::Clock().Now();
    dateTimePlay.LoadDateTime(ExploreSchedule::PLAY_DATE_KEY, now);
    // Set before anything below asks for LevelResumeKeyPrefix, which builds the key from this
    // variant.
    sudokuModeName = TodayVariant();
    currentSudokuModeNameIndex = static_cast<int>(sudokuModeName);
    if (!IsToday()) {
        engine::Logger::Info("Explore Game Mode Reset Data Today");
        // This clears the key that today's variant is about to read. It matters even without a
        // change of variant: the 31st and the 1st are both odd, so the old frozen game would
        // otherwise come back.
        SaveAndLoadData::SaveString(LevelResumeKeyPrefix(), "");
        SaveAndLoadData::SaveString(ExploreSchedule::VariantDataKey(SudokuModeName::Frozen), "");
        SaveAndLoadData::SaveString(ExploreSchedule::VariantDataKey(SudokuModeName::Killer), "");
        dateTimePlay.SetDateTime(now);
        // Storing the new date makes the next check on the same day skip the clearing, so a game
        // begun today survives.
        dateTimePlay.SavData();
    }
    LoadLevelResume();
    // Raised even when the day is unchanged, after lastLevel is loaded, so listeners can ask
    // HasGameToday at once.
    onExploreDayChanged.Invoke();
}

void ExploreGameMode::OnPlayExploreGame() {
    // A refresh during a game could change the variant after midnight, and the running game would
    // then be saved under the wrong key.
    if (IsPlaying()) return;
    RefreshDay();
    PlayGame(PlayPayload{LoadLevelResume(), diffcultIndexDailyChallenge, sudokuModeName});
}

std::string ExploreGameMode::LevelResumeKeyPrefix() const {
    return ExploreSchedule::LevelResumeKey(sudokuModeName);
}

std::string ExploreGameMode::GameModeInfo() const {
    return SudokuModeNameText(sudokuModeName);
}

// Replaces lastLevel with the record stored for the current variant and returns whether it can be
// resumed. ResumeGame later hands over that same lastLevel, so this has to run first.
bool ExploreGameMode::LoadLevelResume() {
    keyResumeLevelData = LevelResumeKeyPrefix();
    auto loaded = ResumeRecordReader::Load(
        keyResumeLevelData, StringUtility::CreateStringWithParams("[Explore] The stored ", GameModeInfo(), " game"));
    lastLevel = std::move(loaded.record);
    return loaded.resumable;
}

void ExploreGameMode::ResumeGame() {
    if (currentLevelData) currentLevelData->SetValue(lastLevel);
}

bool ExploreGameMode::NewGame(int diffcultIndex) {
    if (!GameMode::NewGame(diffcultIndex) || !currentLevelData) return false;
    SudokuLevelData& record = currentLevelData->Current();
    if (!record.HasGame()) return false;
    // A negative index marks a replay, which tries to reuse the stored cages.
    if (sudokuModeName == SudokuModeName::Killer) ThinKillerClues(record, diffcultIndex < 0);
    // The limit goes into the record because the mistake counter compares against the record, not
    // against this mode.
    record.totalMistakes = totalMistakesNumber;
    lastLevel = currentLevelData->GetValue();
    return true;
}

// The cages come first: a clue goes only while the clues left and the cages still give
// the one solution, so a player who reasons right is never told a right digit is wrong.
// A replay keeps its cages and thins the full level line again.
void ExploreGameMode::ThinKillerClues(SudokuLevelData& record, bool replay) {
    auto* killer = sudokuGameModeFactory
                       ? dynamic_cast<SudokuKillerMode*>(sudokuGameModeFactory->SearchElement(SudokuModeName::Killer))
                       : nullptr;
    if (!killer) {
        engine::Logger::Error("[Explore] No killer variant in the scene; the level keeps all its clues");
        return;
    }
    auto cages = replay ? killer->CagesWithSums(record.gridSize) : std::vector<SudokuBoardCreator::KillerCage>{};
    // Reached with an empty list by a new game and by a replay for which no cages were found; both
    // get freshly prepared ones.
    if (cages.empty()) cages = killer->PrepareCages(record);
    RemoveCellsClueKillerMode(record, cages);
}

void ExploreGameMode::RemoveCellsClueKillerMode(SudokuLevelData& record,
                                                const std::vector<SudokuBoardCreator::KillerCage>& cages) {
    if (record.gridSize != 9) return;  // the killer solver knows the 9 x 9 board only
    std::array<std::int8_t, 81> solution{};
    std::array<bool, 81> clues{};
    int count = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Rows are laid end to end: row 2, column 5 becomes index 23, and the last loop turns
            // it back with 23 / 9 = 2 and 23 % 9 = 5.
            const int i = r * 9 + c;
            solution[i] = static_cast<std::int8_t>(record.GetCorrectNumber(r, c));
            // A value of -1 in defaultState marks a cell without a clue.
            clues[i] = record.defaultState[r].elements[c] != -1;
            count += clues[i] ? 1 : 0;
        }
    }
    SudokuBoardCreator::RandomSource random(static_cast<std::uint64_t>(RandomUtility::RandomInteger(1, 1 << 30)));
    const int keep = SudokuBoardCreator::KillerClueThinning::KeptClues(count, reduceAmountNumberClue);
    const auto kept = SudokuBoardCreator::KillerClueThinning::Thin(solution, clues, cages, keep, random);
    // Clues are only taken away here: a cell that had none stays empty whatever the thinning
    // returns.
    for (int i = 0; i < 81; ++i)
        if (clues[i] && !kept[i]) record.defaultState[i / 9].elements[i % 9] = -1;
}

void ExploreGameMode::SaveData() {
    // The date is stored only along with a saved game, so that the record is still taken as
    // today's at the next refresh.
    if (SaveGameInPlay(LevelResumeKeyPrefix())) dateTimePlay.SavData();
    GameMode::SaveData();
}

void ExploreGameMode::Reset() {
    GameMode::Reset();
    LoadLevelResume();
    onExploreDayChanged.Invoke();
}

// The finished record stays the current one for the result screens; today's game is gone.
void ExploreGameMode::FinishGame(bool winGame) {
    GameMode::FinishGame(winGame);
    // A new object is used instead of emptying the old one, because currentLevelData may still
    // share the finished record. It comes before the event so that listeners see the change.
    lastLevel = std::make_shared<SudokuLevelData>();
    onExploreDayChanged.Invoke();
}
