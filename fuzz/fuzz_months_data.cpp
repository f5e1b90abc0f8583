// The daily calendar's stored months ("months_data"), as read at start.
// Whatever the text, every month kept fits its month, no month is kept twice,
// and what the calendar saves reads back as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "calendar/MonthDataContainerSO.h"
#include "engine/core/Logger.h"
#include "shared/SaveAndLoadData.h"

namespace {

void CheckKept(const MonthDataContainerSO& months) {
    std::set<std::pair<int, int>> seen;
    for (const MonthData& month : months.monthsData) {
        if (!month.FitsItsMonth()) std::abort();
        if (!seen.insert({month.year, month.month}).second) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    SaveAndLoadData::DeleteKey(MonthDataContainerSO::MONTHs_DATA_KEY_SAVE);
    SaveAndLoadData::SaveString(MonthDataContainerSO::MONTHs_DATA_KEY_SAVE,
                                std::string(reinterpret_cast<const char*>(data), size));
    MonthDataContainerSO months;
    months.Load();
    CheckKept(months);
    months.Save();
    const std::string saved = SaveAndLoadData::GetString(MonthDataContainerSO::MONTHs_DATA_KEY_SAVE, "");
    MonthDataContainerSO again;
    again.Load();
    CheckKept(again);
    again.Save();
    if (SaveAndLoadData::GetString(MonthDataContainerSO::MONTHs_DATA_KEY_SAVE, "") != saved) std::abort();
    return 0;
}
