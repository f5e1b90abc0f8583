/*
 * Exercises a background job and the watcher that reports its end. A job runs Begin, then DoWork
 * over and over until Stop is called or an exception is thrown, and then OnStopped. Run does this
 * on the calling thread, StartAction on another. ActionBehaviour starts a job and calls back from
 * Update or UpdateAll, so the callback runs on the thread that polls.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "generator/Action.h"
#include "generator/ActionBehaviour.h"

using SudokuBoardCreator::Action;
using SudokuBoardCreator::ActionBehaviour;

namespace {

// A job whose ending is chosen by its fields, which must be set before it starts because the job's
// thread reads them without a lock.
class ScriptedJob : public Action {
public:
    bool stopInBegin = false;
    int throwAfter = -1;  // DoWork calls before one throws
    int stopAfter = 1000000;
    // Atomic, because the job's thread counts here while the test's thread may read it.
    std::atomic<int> works{0};

    void Begin() override {
        if (stopInBegin) Stop();
    }
    void DoWork() override {
        // The count goes up before the throw, so a job that throws on call 3 reports 3 works. The
        // default of -1 never equals a count.
        const int n = ++works;
        if (n == throwAfter) throw std::runtime_error("broken");
        if (n >= stopAfter) Stop();
    }
};

void WaitStopped(const Action& job) {
    // Gives up after 2000 sleeps of a millisecond, so a job that never stops fails the checks that
    // follow instead of hanging the run.
    for (int i = 0; i < 2000 && !job.Stopped(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(ActionTest, StopDuringBeginRunsNoWork) {
    ScriptedJob job;
    job.stopInBegin = true;
    int stoppedCalls = 0;
    job.OnStopped = [&] { ++stoppedCalls; };
    job.Run();
    EXPECT_EQ(job.works, 0);
    EXPECT_TRUE(job.Stopped());
    EXPECT_EQ(stoppedCalls, 1);
}

TEST(ActionTest, ThrowingWorkStillReportsStoppedAndPassesTheErrorOn) {
    ScriptedJob job;
    job.throwAfter = 3;
    bool sawStopped = false;
    job.OnStopped = [&] { sawStopped = job.Stopped(); };
    EXPECT_THROW(job.Run(), std::runtime_error);
    EXPECT_TRUE(job.Stopped());
    EXPECT_TRUE(sawStopped) << "OnStopped runs after the flag is set";
    EXPECT_EQ(job.works, 3);
}

TEST(ActionTest, ThreadedJobThrowingDoesNotTakeTheProcessDown) {
    ScriptedJob job;
    job.throwAfter = 1;
    // An exception that left the thread's function would end the whole process through
    // std::terminate, so reaching the next line is part of the test.
    job.StartAction();
    WaitStopped(job);
    EXPECT_TRUE(job.Stopped());
}

TEST(ActionBehaviourTest, CallsBackOnceOnTheWatchingThreadAfterTheJobStopped) {
    ScriptedJob job;
    job.stopAfter = 5;
    int calls = 0;
    std::thread::id callbackThread;
    ActionBehaviour::StartAction(job, [&](Action& finished) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_EQ(&finished, &job);
    });
    EXPECT_EQ(ActionBehaviour::ActiveCount(), 1u);
    WaitStopped(job);
    ActionBehaviour::UpdateAll();
    // The second pass must find nothing, since the first one removed the finished job.
    ActionBehaviour::UpdateAll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(ActionBehaviour::ActiveCount(), 0u);
    EXPECT_EQ(job.works, 5);
}

TEST(ActionBehaviourTest, WaitsWhileTheJobRuns) {
    ScriptedJob job;
    // A limit too high to be reached here, so only the Stop call below ends the job.
    job.stopAfter = 1 << 30;
    ActionBehaviour watcher;
    int calls = 0;
    watcher.Run(job, [&](Action&) { ++calls; });
    EXPECT_FALSE(watcher.Update());
    EXPECT_EQ(calls, 0);
    job.Stop();
    WaitStopped(job);
    EXPECT_TRUE(watcher.Update());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watcher.action, nullptr);
}

}  // namespace
