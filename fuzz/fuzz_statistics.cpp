// The stored statistics: the JsonArray wrapper, the records inside it and
// their range check, which must leave every record consistent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Logger.h"
#include "statistics/StatisticsRecordCheck.h"
#include "util/JsonArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> names;
    JsonArray::FromJson(text, names);
    std::vector<StatisticsData> records;
    JsonArray::FromJson(text, records);
    for (StatisticsData& record : records) {
        StatisticsRecordCheck::IsPossibleKey(record.statisticsName);
        StatisticsRecordCheck::Repair(record);
        // A repaired record needs no second repair.
        if (StatisticsRecordCheck::Repair(record) != 0) std::abort();
    }
    JsonArray::ToJson(records);
    return 0;
}
