#pragma once
// The journey: a road of numbered levels on the journey map, each with its
// own resumable game ("Journey_7"), all at one difficulty and with one
// mistake limit. A node's tap arrives as a JourneyPlayPayload on
// evtPlayGame. A win moves the road's current level on (never back: a
// replayed level leaves it where it is); a won bonus level hands out its
// reward once, when the player is back on the map: its box opens and the
// reward's pieces fly from the node.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "play/GameMode.h"
#include "play/JourneyPlayPayload.h"
#include "play/JourneyRoad.h"
#include "play/PlayModeParts.h"
#include "progression/ResourceData.h"
#include "puzzle/SudokuLevelData.h"

class GameEventObjectDataTypeSO;
class IRewardBoxView;
class IntVariableSaveAndLoadData;
class ResourceDataContainerSO;

class JourneyGameMode : public GameMode {
public:
    static constexpr const char* EVT_PLAY_JOURNEY_GAME = "SharedAsset/events/Game_Modes/evt_play_journey_game";
    static constexpr const char* LAST_LEVEL_JOURNEY =
        "SharedAsset/variables/save_and_load_data/int_value/var_int_last_level_journey_save_and_load_data";
    static constexpr const char* BONUS_REWARDS = "SharedAsset/variables/resources/var_resources_journey_bonus";
    static constexpr const char* KEY_PREFIX = "Journey";
    static constexpr const char* MODE_NAME_KEY = "mode_journey";

    // Hands reward lines out, the pieces starting at a point of the map.
    using ClaimRewards = std::function<void(const std::vector<ResourceData>& rewards, engine::Vec2 startPoint)>;

    // Configuration.
    int diffcultIndexDailyChallenge = 3;
    int totalMistakesNumber = 5;
    float delayedGiftPlayAnimation = 0.4f;
    float delayedObtainRewards = 0.8f;
    JourneyRoad road;
    GameEventObjectDataTypeSO* evtPlayGame = nullptr;
    // The current level's 0-based index; the map reads it too.
    IntVariableSaveAndLoadData* lastLevelJourney = nullptr;
    ResourceDataContainerSO* bonusRewards = nullptr;
    // The claim step (the map's); without one the reward is granted at once.
    ClaimRewards resourcesObtainRewards;

    // Runtime.
    std::shared_ptr<SudokuLevelData> lastLevel = std::make_shared<SudokuLevelData>();
    std::string keyPrefixLevelData;
    int levelIndex = 0;
    bool isWinGame = false;
    bool isLevelBonus = false;
    engine::Vec2 pointObtainRewards;
    JourneyPlayPayload paramToJourneyNodeItem;
    IRewardBoxView* giftBoxObtainRewards = nullptr;
    std::shared_ptr<JourneyPlayPayload::Action> obtainRewardsCallBack;

    JourneyGameMode() { gameMode = GameModeName::Journey; }
    ~JourneyGameMode() override;

    // The journey mode and its mistake counter on one object under `parent`.
    static GameMode& Build(engine::SceneObject& parent, const PlayModeParts& parts);
    // Plays the road's current level, as a tap on its node does (the
    // difficulty is the journey's own); false when nothing listens yet or
    // every level is done.
    static bool Request(int difficultyIndex);
    // The payload of level `levelNumber` without a map: no box to open.
    static JourneyPlayPayload PayloadWithoutMap(const JourneyRoad& road, int levelNumber);

    std::string LevelResumeKeyPrefix() const override;
    std::string GameModeInfo() const override;
    std::string HomeScreenId() const override;
    // The lost level again, from a fresh board.
    bool PlayNewGameAfterLoss() override;
    void LoadComponents() override;
    bool NewGame(int diffcultIndex) override;
    void ResumeGame() override;
    void SaveData() override;
    void FinishGame(bool winGame) override;

    // The road's current level index, clamped to the road.
    int CurrentIndex() const;
    void PlayJourney(const std::any& payload);
    bool LoadLevelData();
    // Bound to the return to the map: hands out the bonus of a won bonus
    // level whose reward has not been obtained yet.
    void OnObtainRewardsLevelBonus();
    // A won bonus level whose reward is still to be handed out.
    bool HasBonusToObtain() const;
    // The first bonus level before the current one whose box is still
    // closed (an app killed between the win and the map), or 0.
    int FirstUnpaidBonusLevel() const;
    // Makes that level's reward the one the next return to the map hands
    // out; ignored while a game is played.
    void OweBonusOf(int levelNumber);

    void Start() override;
    void OnDestroy() override;

private:
    void ObtainRewards(int level, const std::shared_ptr<JourneyPlayPayload::Action>& action,
                       engine::Vec2 startPoint);
    // The level whose box is opening, 0 when none.
    int bonusBeingHandedOut = 0;
    void ClaimBonusLines(engine::Vec2 startPoint);
};
