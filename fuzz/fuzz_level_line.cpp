// A level file's line: any bytes give a record with a game or one without,
// and the catalogue's check of a record never reads outside its tables.
#include <cstddef>
#include <cstdint>
#include <string>

#include "puzzle/SudokuLevelData.h"
#include "puzzle/SudokuLevelsContainer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SudokuLevelData record(std::string(reinterpret_cast<const char*>(data), size));
    if (record.HasGame()) SudokuLevelsContainer::IsPlayable(record);
    return 0;
}
