// Stored numbers and texts read back by the resources and timers: the period
// begin's tick count, the range check of a persisted int and the saturating
// add of an amount.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/core/Logger.h"
#include "progression/DateTimeTicks.h"
#include "shared/StoredValueRange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    DateTimeTicks::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size < 4 * sizeof(int)) return 0;
    int numbers[4];
    std::memcpy(numbers, data, sizeof numbers);
    StoredValueRange range;
    range.minValue = std::min(numbers[0], numbers[1]);
    range.maxValue = std::max(numbers[0], numbers[1]);
    range.defaultOutside = (numbers[3] & 1) != 0;
    const int checked = range.Check("fuzz", numbers[2], range.minValue);
    if (!range.Contains(checked)) std::abort();
    StoredValueRange::AddSaturating(numbers[2], numbers[3]);
    return 0;
}
