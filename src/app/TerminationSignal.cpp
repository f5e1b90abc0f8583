/*
 * Records SIGTERM or SIGINT in a flag that stays set.
 */
#include "app/TerminationSignal.h"

#include <csignal>

namespace {

// A type the handler may write at any moment.
volatile std::sig_atomic_t raised = 0;

extern "C" void OnTerminationSignal(int) {
    raised = 1;
}

}  // namespace

void TerminationSignal::Install() {
    std::signal(SIGTERM, OnTerminationSignal);
    std::signal(SIGINT, OnTerminationSignal);
}

bool TerminationSignal::Raised() {
    return raised != 0;
}
