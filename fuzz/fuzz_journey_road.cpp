// The journey's stored current level, as read at start and moved on by wins.
// Whatever the stored int, the index in use lies on the road, and a win never
// moves it backwards or past the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/Logger.h"
#include "play/JourneyRoad.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Logger::SetEnabled(false);
    const JourneyRoad road;
    int stored = 0;
    std::memcpy(&stored, data, size < sizeof stored ? size : sizeof stored);
    const int current = road.ClampCurrentIndex(stored, false);
    if (current < 0 || current > road.TotalNodes()) std::abort();
    // The rest of the input: the levels won, in order.
    int index = current;
    for (std::size_t i = sizeof stored; i < size; ++i) {
        const int level = static_cast<int>(data[i]) - 64;
        const int next = road.IndexAfterWin(index, level);
        if (next < index || next > road.TotalNodes()) std::abort();
        index = next;
    }
    return 0;
}
