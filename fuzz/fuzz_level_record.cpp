// The saved JSON of a game in progress, as read back at Continue.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Logger.h"
#include "engine/storage/JsonRecord.h"
#include "puzzle/SudokuLevelData.h"
#include "puzzle/SudokuLevelsContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    SudokuLevelData record;
    engine::FromJsonText(std::string_view(reinterpret_cast<const char*>(data), size), record);
    if (record.HasGame()) SudokuLevelsContainer::IsPlayable(record);
    engine::ToJsonText(record);
    return 0;
}
