#include "engine/core/Delegate.h"

#include <atomic>

namespace engine {

ListenerToken NewListenerToken() {
    // Starts at 1: token 0 is what member-function delegates carry.
    static std::atomic<ListenerToken> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
