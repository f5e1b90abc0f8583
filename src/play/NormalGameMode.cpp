/*
 * Runs classic games and keeps the last unfinished one ready for the main menu. A request reaches
 * PlayGame either from the channel or directly from the resume action, and sudokuLevelPlayLast
 * with isLevelResume decides what a resume means. Both are loaded from storage at the end of the
 * first frame and again on Reset, and dropped when a game finishes. The menu follows through
 * events that are raised after the matching fields are set.
 */
#include "play/NormalGameMode.h"

#include "engine/core/Logger.h"
#include "play/PlayModeObject.h"
#include "play/PlayPayload.h"
#include "play/ResumeRecordReader.h"
#include "puzzle/ClassicModeDifficultDataContainerSO.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/StringUtility.h"

NormalGameMode::~NormalGameMode() = default;

GameMode& NormalGameMode::Build(engine::SceneObject& parent, const PlayModeParts& parts) {
    return BuildPlayModeObject<NormalGameMode>(parent, "NormalGameMode", parts);
}

bool NormalGameMode::Request(int difficultyIndex) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_NORMAL_GAME);
    // The mode subscribes only at the end of its first frame, so a request made earlier returns
    // false and is not queued; the caller has to ask again.
    if (!channel || channel->ListenerCount() == 0) return false;
    channel->Raise(PlayPayload{false, difficultyIndex, SudokuModeName::Normal}.ToAny());
    return true;
}

std::optional<std::string> NormalGameMode::ResumeLine() const {
    if (!resumeButtonVisible) return std::nullopt;
    return resumeInfoDisplayOnMainMenu;
}

void NormalGameMode::LoadComponents() {
    GameMode::LoadComponents();
    totalMistakesNumber = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(
        ResourcesPathGame::MISTAKES_LIMIT_NUMBER_SAVE_AND_LOAD_DATA);
    // A channel or difficulty container assigned beforehand is kept, while the mistake limit
    // variable above is looked up on each call.
    if (!evtPlayNewGame)
        evtPlayNewGame = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_NORMAL_GAME);
    if (!searchDiffcultName)
        searchDiffcultName =
            SearchDataFromResourcesFolder::Get<ClassicModeDifficultDataContainerSO>(DIFFICULT_DATA_CONTAINER);
}

void NormalGameMode::Start() {
    StartRoutine(FirstFrame());
}

// At the end of the first frame every component of the scene has started, so
// the menu views the mode drives no longer reset themselves after it.
engine::Routine NormalGameMode::FirstFrame() {
    co_await engine::EndOfFrame{};
    if (evtPlayNewGame) {
        evtPlayNewGame->Disable();
        evtPlayNewGame->Subscribe({this, &NormalGameMode::OnPlayRequest});
    }
    // The load also replaces sudokuLevelPlayLast, which the next two lines read, so it has to come
    // first. The mode reports itself ready last, once its listener and resume state are in place.
    isLevelResume = LoadLevelResume();
    ResumeInfoDisplay(*sudokuLevelPlayLast);
    SetResumeButtonVisible(sudokuLevelPlayLast->gridSize != 0);
    MarkReadyForPlay();
}

void NormalGameMode::OnDestroy() {
    // The subscription refers to this object, so it must be removed before the object goes away;
    // the channel is null when the lookup found none.
    if (evtPlayNewGame) evtPlayNewGame->Unsubscribe({this, &NormalGameMode::OnPlayRequest});
}

std::string NormalGameMode::DifficultyName(int difficulty) const {
    // A missing container or an unknown difficulty gives an empty name rather than a failure.
    auto* data = searchDiffcultName ? searchDiffcultName->Search(difficulty) : nullptr;
    return data ? data->LocalizedName() : std::string();
}

std::string NormalGameMode::GameModeInfo() const {
    return currentLevelData ? DifficultyName(currentLevelData->Current().difficultIndex) : std::string();
}

int NormalGameMode::GetTotalMistakes(int diffcultIndex) const {
    // Difficulty 0 allows a single mistake whatever the stored limit says. The other difficulties
    // use the stored limit, or 3 when its variable was not found.
    if (diffcultIndex == 0) return 1;
    return totalMistakesNumber ? totalMistakesNumber->GetValue() : 3;
}

bool NormalGameMode::NewGame(int diffcultIndex) {
    if (!GameMode::NewGame(diffcultIndex)) return false;
    if (!currentLevelData) return false;
    // The level's own difficulty replaces a negative index here. Replaying a difficulty 0 level
    // therefore asks for the limit of 0 and gets 1; passing -1 on would give it the stored limit
    // instead.
    auto& record = currentLevelData->Current();
    // A replay (-1) keeps the limit of the level it replays.
    record.totalMistakes = GetTotalMistakes(diffcultIndex < 0 ? record.difficultIndex : diffcultIndex);
    return true;
}

void NormalGameMode::ResumeGame() {
    if (currentLevelData) currentLevelData->SetValue(sudokuLevelPlayLast);
}

void NormalGameMode::SaveData() {
    SaveGameInPlay(LevelResumeKeyPrefix());
    GameMode::SaveData();
}

void NormalGameMode::Reset() {
    GameMode::Reset();
    // The flag describes the stored game, while the record shown is the current one whenever
    // currentLevelData exists. The load must stay ahead of that assignment, since it overwrites
    // sudokuLevelPlayLast and would undo it.
    isLevelResume = LoadLevelResume();
    if (currentLevelData) sudokuLevelPlayLast = currentLevelData->GetValue();
    SetResumeButtonVisible(sudokuLevelPlayLast->gridSize != 0);
    ResumeInfoDisplay(*sudokuLevelPlayLast);
}

void NormalGameMode::FinishGame(bool winGame) {
    GameMode::FinishGame(winGame);
    // The finished record stays the current one for the result screens; the
    // mode only forgets it, so nothing can resume it.
    auto forgotten = std::make_shared<SudokuLevelData>();
    // The difficulty survives, so a later OnPlayResumeGame after a last game of difficulty 2 asks
    // for a new game of difficulty 2.
    forgotten->difficultIndex = sudokuLevelPlayLast->difficultIndex;
    // The pointer is swapped instead of clearing the record in place, because the record may be
    // shared with currentLevelData.
    sudokuLevelPlayLast = forgotten;
    isLevelResume = false;
    SetResumeButtonVisible(false);
}

bool NormalGameMode::LoadLevelResume() {
    // Besides returning whether the game can be resumed, this replaces sudokuLevelPlayLast with
    // whatever record the reader delivers.
    auto loaded = ResumeRecordReader::Load(LevelResumeKeyPrefix(), "[NormalGameMode] The stored classic game");
    sudokuLevelPlayLast = std::move(loaded.record);
    return loaded.resumable;
}

void NormalGameMode::ResumeInfoDisplay(const SudokuLevelData& record) {
    // The line is built even for a record without a board; ResumeLine withholds it while the
    // resume button is hidden.
    resumeInfoDisplayOnMainMenu =
        StringUtility::CreateStringWithParams(StringUtility::ConvertToMinuteSecond(record.playedTime), " - ",
                                              DifficultyName(record.difficultIndex));
    onResumeInfoChanged.Invoke(resumeInfoDisplayOnMainMenu);
    onResumeChanged.Invoke();
}

void NormalGameMode::OnPlayResumeGame() {
    // With isLevelResume false this starts a new game at the last difficulty instead of resuming.
    PlayGame(PlayPayload{isLevelResume, sudokuLevelPlayLast->difficultIndex, sudokuModeName});
}

void NormalGameMode::SetResumeButtonVisible(bool visible) {
    // The field is set before the events, so a listener that calls ResumeLine already sees the new
    // state.
    resumeButtonVisible = visible;
    onResumeButtonVisible.Invoke(visible);
    onResumeChanged.Invoke();
}
