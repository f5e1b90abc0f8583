#pragma once
// What the daily script tests share: the steps that open the calendar from
// the menu, and months of the calendar put into a run's store before the
// game starts, as earlier sessions would have left them.
#include <filesystem>
#include <string>

#include "GameRun.h"
#include "engine/storage/SqlitePreferenceStore.h"

namespace script_test {

constexpr const char* OPEN_CALENDAR =
    "wait 1\n"
    "tap menu/daily_card\n"
    "wait 0.5\n";

// One stored month as the game writes it, with days 1..won won.
inline std::string StoredMonth(int month, int year, int count, int won) {
    std::string days;
    for (int i = 0; i < count; ++i) days += std::string(i ? "," : "") + (i < won ? "true" : "false");
    return "{\"triggerNewTrophyGained\":false,\"month\":" + std::to_string(month) +
           ",\"year\":" + std::to_string(year) + ",\"days\":[" + days + "]}";
}

// `months` is a comma-separated list of StoredMonth texts.
inline void StoreMonths(const GameRun& run, const std::string& months) {
    std::filesystem::create_directories(run.DataDir());
    engine::SqlitePreferenceStore store(run.DataDir() / engine::SqlitePreferenceStore::DEFAULT_FILE_NAME);
    store.SetString("months_data", "{\"private_ad\":[" + months + "]}");
    store.Flush();
}

}  // namespace script_test
