#include "generator/Action.h"

namespace SudokuBoardCreator {

Action::~Action() {
    if (thread.joinable()) thread.join();
}

void Action::StartAction() {
    thread = std::thread([this] {
        // An escaped exception would end the process; the stopped flag already tells the
        // watcher the job is over, so the thread swallows what Run passes on.
        try {
            Run();
        } catch (...) {
        }
    });
}

void Action::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (...) {
        SetStopped();
        throw;
    }
    SetStopped();
}

void Action::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
    stopHint.store(true, std::memory_order_relaxed);
}

void Action::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

bool Action::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Action::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Action::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Action::Progress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

}  // namespace SudokuBoardCreator
