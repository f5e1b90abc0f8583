#include "statistics/StatisticsContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Logger.h"
#include "play/GameMode.h"
#include "shared/LogColors.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "util/JsonArray.h"
#include "util/StringUtility.h"

namespace {

bool IsBlank(const std::string& key) {
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void StatisticsContainer::Initialise() {
    if (initialised) return;
    initialised = true;
    LoadStatistics();
    SaveDataQuitGame::RemoveSaveData({this, &StatisticsContainer::Save});
    SaveDataQuitGame::AddSaveData({this, &StatisticsContainer::Save});
}

void StatisticsContainer::OnDestroy() {
    if (initialised) SaveDataQuitGame::RemoveSaveData({this, &StatisticsContainer::Save});
}

void StatisticsContainer::LoadStatistics() {
    if (!statisticsSaveAndLoad) {
        engine::Logger::Error("[Statistics] No stored text to read the statistics from; they are not kept.");
        return;
    }
    const std::string text = statisticsSaveAndLoad->GetValue();
    if (text.empty()) return;
    std::vector<StatisticsData> read;
    if (!JsonArray::FromJson(text, read)) {
        engine::Logger::Error(
            "[Statistics] The stored statistics under \"", statisticsSaveAndLoad->GetKeyPrefix(),
            "\" cannot be read; they are kept under \"", statisticsSaveAndLoad->GetKeyPrefix(),
            UNREADABLE_SUFFIX, "\" and counting starts afresh.");
        KeepUnreadableText(text);
        statisticsDatas.clear();
        currentIndex = -1;
        return;
    }
    statisticsDatas.clear();
    currentIndex = -1;
    for (auto& record : read) {
        if (IsBlank(record.statisticsName)) {
            engine::Logger::Error(
                "[Statistics] A stored record without a key was dropped; the others are kept.");
            continue;
        }
        if (Find(record.statisticsName)) {
            engine::Logger::Warning("[Statistics] A second record for ", record.statisticsName,
                                    " was dropped; the first is kept.");
            continue;
        }
        if (int repaired = RepairRecord(record); repaired > 0)
            engine::Logger::Warning("[Statistics] ", repaired, " values of ", record.statisticsName,
                                    " could not be right and were reset.");
        statisticsDatas.push_back(std::move(record));
    }
}

void StatisticsContainer::KeepUnreadableText(const std::string& text) {
    // Only the first unreadable text is kept: a later one is what we wrote.
    const std::string key = statisticsSaveAndLoad->GetKeyPrefix() + UNREADABLE_SUFFIX;
    if (!SaveAndLoadData::HasKey(key)) SaveAndLoadData::SaveString(key, text);
}

int StatisticsContainer::RepairRecord(StatisticsData& record) {
    int repaired = 0;
    for (int* count : {&record.gamesStarted, &record.gamesWon, &record.gamesLose, &record.winsWithNoMistakes,
                       &record.currentWinStreak, &record.bestWinsStreak})
        if (*count < 0) {
            *count = 0;
            ++repaired;
        }
    for (float* time : {&record.avgTime, &record.playedTime})
        if (!std::isfinite(*time) || *time < 0.0f) {
            *time = 0.0f;
            ++repaired;
        }
    if (std::isnan(record.bestTime) || record.bestTime <= 0.0f) {
        record.bestTime = StatisticsData::NO_BEST_TIME;
        ++repaired;
    }
    if (record.winRate < 0 || record.winRate > 100) {
        RecomputeWinRate(record);
        ++repaired;
    }
    return repaired;
}

void StatisticsContainer::Save() {
    if (statisticsSaveAndLoad) statisticsSaveAndLoad->Save(JsonArray::ToJson(statisticsDatas));
}

void StatisticsContainer::OnPlayGame(GameMode& gameMode) {
    SelectCurrent(gameMode.KeyStatistics());
    gameMode.SetUpdateStatistics(this);
}

void StatisticsContainer::OnPlayGameExtended(const std::any& gameMode) {
    auto* const* mode = std::any_cast<GameMode*>(&gameMode);
    if (!mode || !*mode) {
        engine::Logger::Error("[Statistics] A game started without its play mode; it is not counted.");
        return;
    }
    OnPlayGame(**mode);
}

StatisticsData& StatisticsContainer::SelectCurrent(const std::string& key) {
    Initialise();
    StatisticsData* record = Search(key);
    if (record == &blankRecord) {
        currentIndex = -1;
        return blankRecord;
    }
    currentIndex = static_cast<int>(record - statisticsDatas.data());
    return *record;
}

StatisticsData* StatisticsContainer::Search(const std::string& key) {
    if (IsBlank(key)) {
        engine::Logger::Error(
            "[Statistics] A statistics lookup without a key; a record that is not kept stands in.");
        blankRecord = StatisticsData(key);
        return &blankRecord;
    }
    for (auto& record : statisticsDatas)
        if (SameKey(record.statisticsName, key)) return &record;
    statisticsDatas.emplace_back(key);
    return &statisticsDatas.back();
}

const StatisticsData* StatisticsContainer::Find(const std::string& key) const {
    for (const auto& record : statisticsDatas)
        if (SameKey(record.statisticsName, key)) return &record;
    return nullptr;
}

const StatisticsData* StatisticsContainer::Current() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(statisticsDatas.size())) return nullptr;
    return &statisticsDatas[static_cast<std::size_t>(currentIndex)];
}

StatisticsData StatisticsContainer::GetValue() const {
    const StatisticsData* current = Current();
    return current ? *current : StatisticsData();
}

void StatisticsContainer::UpdateStatistics(StatisticsName statisticsName, float amount, bool /*replace*/) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(statisticsDatas.size())) {
        engine::Logger::Error("[Statistics] An update before any game started; it is not counted.");
        return;
    }
    StatisticsData& record = statisticsDatas[static_cast<std::size_t>(currentIndex)];
    const int n = static_cast<int>(amount);  // toward zero
    switch (statisticsName) {
        case StatisticsName::GamesStarted:
            record.gamesStarted += n;
            RecomputeWinRate(record);
            break;
        case StatisticsName::GamesWon:
            record.gamesWon += n;
            record.currentWinStreak += n;
            record.bestWinsStreak = std::max(record.bestWinsStreak, record.currentWinStreak);
            RecomputeWinRate(record);
            break;
        case StatisticsName::GamesLose:
            record.gamesLose += n;
            record.bestWinsStreak = std::max(record.bestWinsStreak, record.currentWinStreak);
            record.currentWinStreak = 0;
            break;
        case StatisticsName::WinsWithNoMistakes:
            record.winsWithNoMistakes += n;
            break;
        case StatisticsName::BestTime:
            if (amount < record.bestTime) {
                record.bestTime = amount;
                if (isNewBestTime) isNewBestTime->SetValue(true);
            }
            break;
        case StatisticsName::PlayedTime:
            record.playedTime += amount;
            record.avgTime =
                record.gamesStarted > 0 ? record.playedTime / static_cast<float>(record.gamesStarted) : 0.0f;
            break;
    }
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText(
            StringUtility::CreateStringWithParams("[Statistics] ", record.statisticsName, " ",
                                                  static_cast<int>(statisticsName), " ", amount),
            LogColors::CYAN));
    Save();
}

void StatisticsContainer::RecomputeWinRate(StatisticsData& record) {
    if (record.gamesStarted <= 0) {
        record.winRate = 0;
        return;
    }
    // Halves go to the even neighbour (the default rounding mode).
    const float rate = static_cast<float>(record.gamesWon) / static_cast<float>(record.gamesStarted) * 100.0f;
    record.winRate = static_cast<int>(std::nearbyint(rate));
}

bool StatisticsContainer::SameKey(const std::string& a, const std::string& b) {
    if (IsBlank(a) || IsBlank(b) || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
