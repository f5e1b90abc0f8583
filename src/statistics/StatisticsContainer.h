#pragma once
// The player's statistics: one record per play mode, rule variant and
// difficulty, all stored together as one JSON text in a persisted string.
// The play-mode core reports to the record of the game in play: bind
// GameModeFactory::onPlayGameExtended to OnPlayGameExtended, and every
// PlayGame then points the mode's statistics at the right record.
//
// The text is written after every change and on every pause and quit, so a
// crash loses no finished game. A stored text that cannot be read is kept
// aside under its key + "_unreadable" and counting starts afresh.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "play/IUpdateStatistics.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"
#include "statistics/StatisticsData.h"
#include "util/ISearch.h"

class GameMode;

class StatisticsContainer : public engine::Component,
                            public IUpdateStatistics,
                            public IVariable<StatisticsData>,
                            public ISearch<std::string, StatisticsData*> {
public:
    static constexpr const char* UNREADABLE_SUFFIX = "_unreadable";

    std::vector<StatisticsData> statisticsDatas;
    ISaveAndLoadData<std::string>* statisticsSaveAndLoad = nullptr;
    IVariable<bool>* isNewBestTime = nullptr;
    bool displayLogger = false;

    // Reads the stored records and joins the save-on-pause hook. Runs once;
    // the first frame does it when nobody called it before.
    void Initialise();
    void Start() override { Initialise(); }
    void OnDestroy() override;

    // The mode about to start: its record becomes current (made when missing)
    // and the mode reports here.
    void OnPlayGame(GameMode& gameMode);
    // The same for the factory's hook, whose argument is the GameMode*.
    void OnPlayGameExtended(const std::any& gameMode);
    // The record of key becomes current (made when missing).
    StatisticsData& SelectCurrent(const std::string& key);

    void UpdateStatistics(StatisticsName statisticsName, float amount, bool replace) override;

    // The record of the game in play (an empty record before the first game).
    StatisticsData GetValue() const override;
    void SetValue(StatisticsData) override {}
    const StatisticsData* Current() const;

    // The record with that key, letter case aside; made and stored when
    // missing. A blank key names no record: it gets a fresh one that is
    // not stored.
    StatisticsData* Search(const std::string& key) override;
    StatisticsData* SearchStatisticsData(const std::string& key) { return Search(key); }
    const StatisticsData* Find(const std::string& key) const;

    void Save();
    void LoadStatistics();

    static bool SameKey(const std::string& a, const std::string& b);
    static void RecomputeWinRate(StatisticsData& record);

private:
    void KeepUnreadableText(const std::string& text);
    bool initialised = false;
    int currentIndex = -1;
    StatisticsData blankRecord;
};
