#include "play/JourneyGameMode.h"

#include "engine/core/Logger.h"
#include "play/PlayModeObject.h"
#include "play/IRewardBoxView.h"
#include "play/PlayPayload.h"
#include "play/ResumeRecordReader.h"
#include "play/Timer.h"
#include "progression/Resource.h"
#include "progression/ResourceDataContainerSO.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesPathProgression.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/IntVariableSaveAndLoadData.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "util/StringUtility.h"

JourneyGameMode::~JourneyGameMode() = default;

GameMode& JourneyGameMode::Build(engine::SceneObject& parent, const PlayModeParts& parts) {
    return BuildPlayModeObject<JourneyGameMode>(parent, "JourneyGameMode", parts);
}

JourneyPlayPayload JourneyGameMode::PayloadWithoutMap(const JourneyRoad& road, int levelNumber) {
    const int nodeIndex = levelNumber - 1;
    return JourneyPlayPayload{levelNumber, road.IsBonusLevel(levelNumber), nullptr, {},
                              std::make_shared<JourneyPlayPayload::Action>(
                                  [nodeIndex] { JourneyRoad::MarkBonusObtained(nodeIndex); })};
}

bool JourneyGameMode::Request(int /*difficultyIndex*/) {
    auto* channel = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_JOURNEY_GAME);
    auto* stored = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(LAST_LEVEL_JOURNEY);
    if (!channel || !stored || channel->ListenerCount() == 0) return false;
    const JourneyRoad road;
    const int current = road.ClampCurrentIndex(stored->GetValue());
    if (current >= road.TotalNodes()) {
        engine::Logger::Info("[JourneyGameMode] Every level of the journey is done; nothing to play");
        return false;
    }
    channel->Raise(PayloadWithoutMap(road, current + 1).ToAny());
    return true;
}

std::string JourneyGameMode::LevelResumeKeyPrefix() const {
    return std::string(KEY_PREFIX) + "_" + std::to_string(levelIndex);
}

// "Journey 7" in the player's language: the result and game-over popups
// name the level that was played.
std::string JourneyGameMode::GameModeInfo() const {
    return StringUtility::CreateStringWithParams(LocalizedStrings::Text(MODE_NAME_KEY), " ", levelIndex);
}

std::string JourneyGameMode::HomeScreenId() const {
    return ConstValue::ScreenObjName::JOURNEY;
}

bool JourneyGameMode::PlayNewGameAfterLoss() {
    if (IsPlaying() || levelIndex < 1) return false;
    PlayJourney(paramToJourneyNodeItem.ToAny());
    return IsPlaying();
}

void JourneyGameMode::LoadComponents() {
    GameMode::LoadComponents();
    if (!evtPlayGame)
        evtPlayGame = SearchDataFromResourcesFolder::Get<GameEventObjectDataTypeSO>(EVT_PLAY_JOURNEY_GAME);
    if (!lastLevelJourney)
        lastLevelJourney = SearchDataFromResourcesFolder::Get<IntVariableSaveAndLoadData>(LAST_LEVEL_JOURNEY);
}

void JourneyGameMode::Start() {
    if (!evtPlayGame) return;
    evtPlayGame->Disable();
    evtPlayGame->Subscribe({this, &JourneyGameMode::PlayJourney});
    MarkReadyForPlay();
}

void JourneyGameMode::OnDestroy() {
    if (evtPlayGame) evtPlayGame->Unsubscribe({this, &JourneyGameMode::PlayJourney});
}

int JourneyGameMode::CurrentIndex() const {
    return road.ClampCurrentIndex(lastLevelJourney ? lastLevelJourney->GetValue() : 0);
}

void JourneyGameMode::PlayJourney(const std::any& payloadObject) {
    const auto payload = JourneyPlayPayload::FromAny(payloadObject);
    if (!payload) return;
    if (payload->levelNumber < 1 || payload->levelNumber > road.TotalNodes()) {
        engine::Logger::Error("[JourneyGameMode] Level ", payload->levelNumber, " is not on the road 1..",
                              road.TotalNodes(), "; ignored");
        return;
    }
    // A bonus still owed from a win of this very level (a replay was lost)
    // stays owed; any other play starts without a win.
    isWinGame = HasBonusToObtain() && payload->levelNumber == levelIndex;
    paramToJourneyNodeItem = *payload;
    levelIndex = payload->levelNumber;
    isLevelBonus = payload->isLevelBonus;
    giftBoxObtainRewards = payload->giftBox;
    pointObtainRewards = payload->pointObtainRewards;
    obtainRewardsCallBack = payload->obtainRewardsCallBack;
    const bool resume = LoadLevelData();
    PlayGame(PlayPayload{resume, diffcultIndexDailyChallenge, SudokuModeName::Normal});
}

bool JourneyGameMode::LoadLevelData() {
    keyPrefixLevelData = LevelResumeKeyPrefix();
    // Only this level's game can be lost: every other level keeps its own key.
    auto loaded = ResumeRecordReader::Load(
        keyPrefixLevelData, StringUtility::CreateStringWithParams("[JourneyGameMode] The stored game of level ", levelIndex));
    lastLevel = std::move(loaded.record);
    return loaded.resumable;
}

void JourneyGameMode::ResumeGame() {
    if (currentLevelData) currentLevelData->SetValue(lastLevel);
}

bool JourneyGameMode::NewGame(int diffcultIndex) {
    return NewGameWithMistakeLimit(diffcultIndex, totalMistakesNumber);
}

void JourneyGameMode::SaveData() {
    SaveGameInPlay(LevelResumeKeyPrefix());
    GameMode::SaveData();
}

void JourneyGameMode::FinishGame(bool winGame) {
    GameMode::FinishGame(winGame);
    // A lost replay of a won bonus level leaves its reward owed.
    isWinGame = winGame || HasBonusToObtain();
    if (!winGame) return;
    if (lastLevelJourney) lastLevelJourney->Save(road.IndexAfterWin(CurrentIndex(), levelIndex));
    isWinGame = true;
}

bool JourneyGameMode::HasBonusToObtain() const {
    return bonusBeingHandedOut == 0 && isWinGame && isLevelBonus && levelIndex > 0 && !JourneyRoad::IsBonusObtained(levelIndex - 1);
}

int JourneyGameMode::FirstUnpaidBonusLevel() const {
    const int current = CurrentIndex();
    for (int level = 1; level <= current; ++level)
        if (road.IsBonusLevel(level) && !JourneyRoad::IsBonusObtained(level - 1)) return level;
    return 0;
}

void JourneyGameMode::OweBonusOf(int levelNumber) {
    if (IsPlaying() || bonusBeingHandedOut != 0 || !road.IsBonusLevel(levelNumber) ||
        levelNumber > CurrentIndex())
        return;
    levelIndex = levelNumber;
    isLevelBonus = true;
    isWinGame = true;
    paramToJourneyNodeItem = PayloadWithoutMap(road, levelNumber);
    obtainRewardsCallBack = paramToJourneyNodeItem.obtainRewardsCallBack;
    giftBoxObtainRewards = nullptr;
}

void JourneyGameMode::OnObtainRewardsLevelBonus() {
    if (!HasBonusToObtain()) return;
    // Cleared first: a second return to the map while the box opens hands
    // out nothing more.
    isWinGame = false;
    bonusBeingHandedOut = levelIndex;
    IRewardBoxView* box = giftBoxObtainRewards;
    if (box) Timer::Schedule(this, delayedGiftPlayAnimation, [box] { box->PlayCompleteAnimation(nullptr); });
    // What the reward belongs to is kept now: a node tapped meanwhile
    // starts another level.
    Timer::Schedule(this, delayedObtainRewards,
                    [this, level = levelIndex, action = obtainRewardsCallBack, point = pointObtainRewards] {
                        ObtainRewards(level, action, point);
                    });
}

// The flag is written in the same frame as the reward is handed out, so an
// app killed while the box opens still owes the reward and not the reverse.
void JourneyGameMode::ObtainRewards(int level, const std::shared_ptr<JourneyPlayPayload::Action>& action,
                                    engine::Vec2 startPoint) {
    if (action && *action) (*action)();
    // The node's action writes the same flag; a request without a map has none.
    JourneyRoad::MarkBonusObtained(level - 1);
    bonusBeingHandedOut = 0;
    engine::Logger::Info("[JourneyGameMode] The bonus of level ", level, " is handed out");
    ClaimBonusLines(startPoint);
}

void JourneyGameMode::ClaimBonusLines(engine::Vec2 startPoint) {
    // Looked up when first needed: the reward types join the scene after the play modes.
    if (!bonusRewards) bonusRewards = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(BONUS_REWARDS);
    const std::vector<ResourceData> lines = bonusRewards ? bonusRewards->GetValue() : std::vector<ResourceData>{};
    if (resourcesObtainRewards) {
        resourcesObtainRewards(lines, startPoint);
        return;
    }
    // Without the map's claim step the lines are still granted as a claim
    // grants them: experience goes through the player level's award.
    auto* factory = SearchDataFromResourcesFolder::Get<ResourceFactory>(ResourcesPathProgression::RESOURCE_FACTORY);
    for (const ResourceData& line : lines)
        if (Resource* resource = factory ? factory->SearchResource(line.resourceId) : nullptr)
            resource->ClaimAmount(line.amount, false);
}
