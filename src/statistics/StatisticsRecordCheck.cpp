/*
 * Brings a stored record back to values that play could have given, and tells whether a record's
 * key is one the game can make. Repair passes each field to a helper that changes at most that one
 * field, logs the old and new value, and returns true so that the results add up to a total. The
 * counts go first, the win rate last, because later checks lean on values already repaired.
 * IsPossibleKey looks at the key's text alone and changes nothing.
 */
#include "statistics/StatisticsRecordCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

#include "engine/core/Logger.h"
#include "play/GameModeName.h"
#include "play/SudokuModeName.h"
#include "shared/StoredValueRange.h"

namespace {

// Compares without regard to case. The sizes are checked first because std::equal reads as many
// characters of b as a has, and the casts are needed because tolower is undefined for a negative
// char.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A new play mode must be added to this list, or IsPossibleKey turns down the keys of its records.
// IsVariantName has the same rule.
bool IsModeName(std::string_view word) {
    for (auto mode : {GameModeName::Normal, GameModeName::Daily, GameModeName::Journey, GameModeName::Battle,
                      GameModeName::Explore})
        if (SameWord(word, GameModeNameText(mode))) return true;
    return false;
}

bool IsVariantName(std::string_view word) {
    for (auto variant : {SudokuModeName::Normal, SudokuModeName::Killer, SudokuModeName::Frozen})
        if (SameWord(word, SudokuModeNameText(variant))) return true;
    return false;
}

}  // namespace

bool StatisticsRecordCheck::IsPossibleKey(const std::string& key) {
    const auto first = key.find('_');
    const auto second = first == std::string::npos ? std::string::npos : key.find('_', first + 1);
    if (second == std::string::npos) return false;
    const std::string_view text(key);
    // Everything after the second underscore must be the number, so a key ending in "_3_1" fails:
    // parsing stops at the underscore, short of the end.
    const auto difficultyText = text.substr(second + 1);
    int difficulty = -1;
    const auto [end, error] =
        std::from_chars(difficultyText.data(), difficultyText.data() + difficultyText.size(), difficulty);
    // An empty number part gives an error here. "-1" and "6" do parse, and fail only at the range
    // test below.
    if (error != std::errc() || end != difficultyText.data() + difficultyText.size()) return false;
    return IsModeName(text.substr(0, first)) && IsVariantName(text.substr(first + 1, second - first - 1)) &&
           difficulty >= 0 && difficulty < DIFFICULTY_COUNT;
}

int StatisticsRecordCheck::WinRate(const StatisticsData& record) {
    if (record.gamesStarted <= 0) return 0;
    // In float, as the rates already stored were computed.
    const float rate = static_cast<float>(record.gamesWon) / static_cast<float>(record.gamesStarted) * 100.0f;
    // The clamp matters for a record not yet repaired: 5 wins of 4 games give 125, returned as
    // 100. With the default rounding mode, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and
    // gives 38.
    return static_cast<int>(std::nearbyint(std::clamp(rate, 0.0f, 100.0f)));
}

bool StatisticsRecordCheck::RepairCount(const StatisticsData& record, const char* field, int& value, int most,
                                        const char* why) {
    // A negative limit is raised to 0, since std::clamp needs its upper bound not to lie below the
    // lower one.
    const int repaired = std::clamp(value, 0, std::max(most, 0));
    if (repaired == value) return false;
    engine::Logger::Warning("[Statistics] ", record.statisticsName, ": ", field, " was ", value, " (",
                            value < 0 ? "below 0" : why, "); now ", repaired);
    value = repaired;
    return true;
}

bool StatisticsRecordCheck::RepairTime(const StatisticsData& record, const char* field, float& value) {
    if (StoredValueRange::IsPlausibleSeconds(value)) return false;
    engine::Logger::Warning("[Statistics] ", record.statisticsName, ": ", field, " was ", value,
                            " s (not a time of play); now 0");
    value = 0.0f;
    return true;
}

// Unlike RepairTime, this does not accept 0: a best time is either above 0 or exactly
// NO_BEST_TIME.
bool StatisticsRecordCheck::RepairBestTime(StatisticsData& record) {
    const float best = record.bestTime;
    if (best == StatisticsData::NO_BEST_TIME || (best > 0.0f && StoredValueRange::IsPlausibleSeconds(best)))
        return false;
    engine::Logger::Warning("[Statistics] ", record.statisticsName, ": bestTime was ", best,
                            " s (not a time of play); now no best time");
    record.bestTime = StatisticsData::NO_BEST_TIME;
    return true;
}

// The order matters, as each limit is a count repaired just before. With 10 started, 12 won and 3
// lost, the wins become 10, which leaves room for 0 losses, so the losses become 0.
int StatisticsRecordCheck::Repair(StatisticsData& record) {
    int repaired = 0;
    // With INT_MAX as the limit only a negative value can be repaired, so the empty reason is
    // never logged.
    repaired += RepairCount(record, "gamesStarted", record.gamesStarted, INT_MAX, "");
    repaired += RepairCount(record, "gamesWon", record.gamesWon, record.gamesStarted, "more than the games started");
    repaired += RepairCount(record, "gamesLose", record.gamesLose, record.gamesStarted - record.gamesWon,
                            "more than the games started and not won");
    repaired += RepairCount(record, "winsWithNoMistakes", record.winsWithNoMistakes, record.gamesWon,
                            "more than the wins");
    repaired += RepairCount(record, "bestWinsStreak", record.bestWinsStreak, record.gamesWon, "more than the wins");
    repaired += RepairCount(record, "currentWinStreak", record.currentWinStreak, record.bestWinsStreak,
                            "more than the best streak");
    repaired += RepairTime(record, "playedTime", record.playedTime);
    repaired += RepairTime(record, "avgTime", record.avgTime);
    repaired += RepairBestTime(record);
    if (const int rate = WinRate(record); rate != record.winRate) {
        engine::Logger::Warning("[Statistics] ", record.statisticsName, ": winRate was ", record.winRate,
                                " (not what the counts give); now ", rate);
        record.winRate = rate;
        ++repaired;
    }
    return repaired;
}
