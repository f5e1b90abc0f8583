#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Logger.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // No exception crosses the frame loop: the routine ends here (it goes on
    // to its final suspend point) and the frame carries on.
    try {
        throw;
    } catch (const std::exception& error) {
        Logger::Error("[Routine] A routine ended with an exception: ", error.what());
    } catch (...) {
        Logger::Error("[Routine] A routine ended with an unknown exception.");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

}  // namespace engine
