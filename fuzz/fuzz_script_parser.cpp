// The script parser: any bytes give steps or one error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    app::ScriptParser::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
