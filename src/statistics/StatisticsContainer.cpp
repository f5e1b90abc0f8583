/*
 * Keeps the statistics records in a vector, loaded from one JSON text and written back whole after
 * each counted update. Starting a game selects a record by its key, and currentIndex then directs
 * UpdateStatistics to it. Selecting runs Initialise first, because loading can clear the vector
 * and reset the index. Keys match whatever their letter case, and a blank key gets blankRecord,
 * which lives outside the vector and so is not part of the saved text.
 */
#include "statistics/StatisticsContainer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/core/Logger.h"
#include "play/GameMode.h"
#include "shared/LogColors.h"
#include "shared/StoredValueRange.h"
#include "statistics/StatisticsRecordCheck.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SaveDataQuitGame.h"
#include "util/JsonArray.h"
#include "util/StringUtility.h"

namespace {

std::string LowerCase(const std::string& key) {
    std::string lower = key;
    // The cast to unsigned char is needed: std::tolower is undefined for most negative values,
    // which a plain char outside ASCII can have.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsBlank(const std::string& key) {
    // An empty key counts as blank too, since all_of is true for an empty range.
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void StatisticsContainer::Initialise() {
    if (initialised) return;
    // Set before loading, so that later calls from Start or SelectCurrent do not read the text
    // again over the counts in memory.
    initialised = true;
    LoadStatistics();
    SaveDataQuitGame::RemoveSaveData({this, &StatisticsContainer::Save});
    SaveDataQuitGame::AddSaveData({this, &StatisticsContainer::Save});
}

void StatisticsContainer::OnDestroy() {
    // The hook refers to this component by pointer, so it has to go before the component does.
    if (initialised) SaveDataQuitGame::RemoveSaveData({this, &StatisticsContainer::Save});
}

void StatisticsContainer::LoadStatistics() {
    if (!statisticsSaveAndLoad) {
        engine::Logger::Error("[Statistics] No stored text to read the statistics from; they are not kept.");
        return;
    }
    const std::string text = statisticsSaveAndLoad->GetValue();
    // With nothing stored, the records already in the vector and the current index stay as they
    // are.
    if (text.empty()) return;
    // Parsed into a separate vector, so that a record reaches statisticsDatas only after the
    // checks below.
    std::vector<StatisticsData> read;
    if (!JsonArray::FromJson(text, read)) {
        engine::Logger::Error(
            "[Statistics] The stored statistics under \"", statisticsSaveAndLoad->GetKeyPrefix(),
            "\" cannot be read; they are kept under \"", statisticsSaveAndLoad->GetKeyPrefix(),
            UNREADABLE_SUFFIX, "\" and counting starts afresh.");
        // The copy has to be made before the next Save, which writes over the text under the
        // original key.
        KeepUnreadableText(text);
        statisticsDatas.clear();
        currentIndex = -1;
        return;
    }
    statisticsDatas.clear();
    currentIndex = -1;
    std::unordered_set<std::string> seen;
    std::vector<std::string> impossible;
    std::vector<std::string> duplicates;
    for (auto& record : read) {
        if (IsBlank(record.statisticsName)) {
            engine::Logger::Error(
                "[Statistics] A stored record without a key was dropped; the others are kept.");
            continue;
        }
        if (!StatisticsRecordCheck::IsPossibleKey(record.statisticsName)) {
            impossible.push_back(record.statisticsName);
            continue;
        }
        // The insert fails when the lowered key is already there: after "Normal_Normal_2", a later
        // "normal_normal_2" is a duplicate. Only keys that passed the two checks above get into
        // the set.
        if (!seen.insert(LowerCase(record.statisticsName)).second) {
            duplicates.push_back(record.statisticsName);
            continue;
        }
        StatisticsRecordCheck::Repair(record);
        statisticsDatas.push_back(std::move(record));
    }
    // However many there are, one line each: a flood of records must not make
    // the start slow.
    if (duplicates.size() == 1) {
        engine::Logger::Warning("[Statistics] A second record for ", duplicates[0],
                                " was dropped; the first is kept.");
    } else if (!duplicates.empty()) {
        engine::Logger::Warning("[Statistics] ", duplicates.size(), " second records (the first for ",
                                duplicates[0], ") were dropped; the first of each key is kept.");
    }
    if (!impossible.empty())
        engine::Logger::Warning("[Statistics] ", impossible.size(),
                                " stored records that no play mode, rule variant and difficulty can make (the "
                                "first is \"",
                                impossible[0], "\") were dropped.");
}

void StatisticsContainer::KeepUnreadableText(const std::string& text) {
    // Only the first unreadable text is kept: a later one is what we wrote.
    const std::string key = statisticsSaveAndLoad->GetKeyPrefix() + UNREADABLE_SUFFIX;
    if (!SaveAndLoadData::HasKey(key)) SaveAndLoadData::SaveString(key, text);
}

void StatisticsContainer::Save() {
    if (statisticsSaveAndLoad) statisticsSaveAndLoad->Save(JsonArray::ToJson(statisticsDatas));
}

void StatisticsContainer::OnPlayGame(GameMode& gameMode) {
    // The record is selected before the mode gets its reporting target, so what the mode then
    // reports does not land in the previous game's record.
    SelectCurrent(gameMode.KeyStatistics());
    gameMode.SetUpdateStatistics(this);
}

void StatisticsContainer::OnPlayGameExtended(const std::any& gameMode) {
    // any_cast needs the exact type: a pointer held as a class derived from GameMode does not
    // match and ends in the error below, as a null pointer does.
    auto* const* mode = std::any_cast<GameMode*>(&gameMode);
    if (!mode || !*mode) {
        engine::Logger::Error("[Statistics] A game started without its play mode; it is not counted.");
        return;
    }
    OnPlayGame(**mode);
}

// The returned reference holds only until the vector grows or is reloaded. That is why the class
// remembers the current record by index and not by pointer.
StatisticsData& StatisticsContainer::SelectCurrent(const std::string& key) {
    Initialise();
    StatisticsData* record = Search(key);
    if (record == &blankRecord) {
        // With no valid index, UpdateStatistics refuses its reports until another record is
        // selected.
        currentIndex = -1;
        return blankRecord;
    }
    // The distance from the start of the vector's storage is the index: the third record gives 2.
    currentIndex = static_cast<int>(record - statisticsDatas.data());
    return *record;
}

// A missing record is appended in memory and reaches storage with the next Save. Appending can
// move the vector's storage, so use or copy the result before looking up another key.
StatisticsData* StatisticsContainer::Search(const std::string& key) {
    if (IsBlank(key)) {
        engine::Logger::Error(
            "[Statistics] A statistics lookup without a key; a record that is not kept stands in.");
        // Replaced on each blank lookup, so figures written to it by an earlier caller do not
        // carry over.
        blankRecord = StatisticsData(key);
        return &blankRecord;
    }
    for (auto& record : statisticsDatas)
        if (SameKey(record.statisticsName, key)) return &record;
    statisticsDatas.emplace_back(key);
    return &statisticsDatas.back();
}

// Unlike Search, this adds nothing. A blank key gives nullptr, because SameKey matches no blank
// key.
const StatisticsData* StatisticsContainer::Find(const std::string& key) const {
    for (const auto& record : statisticsDatas)
        if (SameKey(record.statisticsName, key)) return &record;
    return nullptr;
}

const StatisticsData* StatisticsContainer::Current() const {
    // The upper bound is checked as well, since statisticsDatas is public and can shrink while the
    // index stays.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(statisticsDatas.size())) return nullptr;
    return &statisticsDatas[static_cast<std::size_t>(currentIndex)];
}

StatisticsData StatisticsContainer::GetValue() const {
    const StatisticsData* current = Current();
    return current ? *current : StatisticsData();
}

// Applies one report to the current record, refreshes the figures that depend on it and saves. The
// counts use the whole number n, while the two times use amount itself.
void StatisticsContainer::UpdateStatistics(StatisticsName statisticsName, float amount, bool /*replace*/) {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(statisticsDatas.size())) {
        engine::Logger::Error("[Statistics] An update before any game started; it is not counted.");
        return;
    }
    StatisticsData& record = statisticsDatas[static_cast<std::size_t>(currentIndex)];
    // Toward zero, and a count holds at the int limit instead of wrapping.
    const int n = std::isfinite(amount) ? static_cast<int>(std::clamp(amount, -2.0e9f, 2.0e9f)) : 0;
    switch (statisticsName) {
        case StatisticsName::GamesStarted:
            record.gamesStarted = StoredValueRange::AddSaturating(record.gamesStarted, n);
            RecomputeWinRate(record);
            break;
        case StatisticsName::GamesWon:
            record.gamesWon = StoredValueRange::AddSaturating(record.gamesWon, n);
            record.currentWinStreak = StoredValueRange::AddSaturating(record.currentWinStreak, n);
            // With a streak and a best of 4, one more win makes both 5; with a best of 9, the best
            // stays.
            record.bestWinsStreak = std::max(record.bestWinsStreak, record.currentWinStreak);
            RecomputeWinRate(record);
            break;
        case StatisticsName::GamesLose:
            record.gamesLose = StoredValueRange::AddSaturating(record.gamesLose, n);
            // The best streak is settled before the current one is reset; the other way round it
            // would be compared with 0.
            record.bestWinsStreak = std::max(record.bestWinsStreak, record.currentWinStreak);
            record.currentWinStreak = 0;
            break;
        case StatisticsName::WinsWithNoMistakes:
            record.winsWithNoMistakes = StoredValueRange::AddSaturating(record.winsWithNoMistakes, n);
            break;
        case StatisticsName::BestTime:
            // A record without a best time holds the largest float, so an ordinary first time
            // beats it. An equal time is not a new best.
            if (amount < record.bestTime) {
                record.bestTime = amount;
                if (isNewBestTime) isNewBestTime->SetValue(true);
            }
            break;
        case StatisticsName::PlayedTime:
            // The average is per started game, not per finished one: 300 seconds over 2 started
            // games gives 150.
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
    // Reached after each case, even when a slower time changed nothing.
    Save();
}

void StatisticsContainer::RecomputeWinRate(StatisticsData& record) {
    record.winRate = StatisticsRecordCheck::WinRate(record);
}

bool StatisticsContainer::SameKey(const std::string& a, const std::string& b) {
    // Equal sizes let the loop index both strings with i. A blank key matches nothing, not even
    // another blank key.
    if (IsBlank(a) || IsBlank(b) || a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
