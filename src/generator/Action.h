#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace SudokuBoardCreator {

// A background job on a thread of its own: Begin once, then DoWork until a stop is asked.
class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    // Joins the thread started by StartAction, so a job never outlives its owner.
    virtual ~Action();

    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    // Starts Run on a new thread and returns at once.
    virtual void StartAction();
    virtual void SetStopped();

    // The thread body; also callable directly to run a job on the calling thread.
    void Run();
    void Stop();

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void Progress(float value);

    // Runs on the job's thread right after the job is marked stopped.
    std::function<void()> OnStopped;

protected:
    // The search polls this at every node: it mirrors `stopping` (written together with it,
    // under stopLock) so that the hot path needs no lock.
    bool StopRequested() const { return stopHint.load(std::memory_order_relaxed); }

private:
    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0.0f;
    std::atomic<bool> stopHint{false};
    std::thread thread;
};

}  // namespace SudokuBoardCreator
