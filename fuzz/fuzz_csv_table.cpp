// The comma-separated word table.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "puzzle/CSVParse.h"

// The parsed grid is discarded, so an input fails by crashing, hanging or throwing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CSVParse::getCSVGrid(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
