// Timer, the scheduler of delayed tasks.
#include "SharedTestSupport.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "play/Timer.h"

namespace {

// Checks when a task given to Timer runs and when it is lost, in game time that a FrameLoop moves
// on without real waiting. Each test schedules lambdas on a Host component, runs the loop for some
// seconds and compares what they counted. Pending tasks depend on their host, so most tests
// disable, deactivate, stop or destroy it in between.
class Host : public engine::Component {};

class TimerTest : public SharedFixture {
protected:
    // Must stay declared before loop and host, since both are initialised from it.
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    Host& host = scene.CreateObject("Host").AddComponent<Host>();
};

TEST_F(TimerTest, ATaskRunsOnceAfterItsDelayOfGameTime) {
    int runs = 0;
    Timer::Schedule(&host, 0.5f, [&] { ++runs; });
    EXPECT_EQ(Timer::Behaviour(), &host);
    loop.RunSeconds(0.4f);
    EXPECT_EQ(runs, 0);
    // 0.4 s and 0.2 s make 0.6 s, clearly past the 0.5 s delay, so frame rounding cannot decide
    // the result.
    loop.RunSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    loop.RunSeconds(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST_F(TimerTest, TasksOfOneHostRunInTheOrderOfTheirDelays) {
    std::vector<int> order;
    // Scheduled as 3, 1, 2, so neither the order of the calls nor its reverse can pass for the
    // order of the delays.
    Timer::Schedule(&host, 0.3f, [&] { order.push_back(3); });
    Timer::Schedule(&host, 0.02f, [&] { order.push_back(1); });
    Timer::Schedule(&host, 0.1f, [&] { order.push_back(2); });
    loop.RunSeconds(0.5f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimerTest, ATaskOnAHostDisabledBeforeTheDelayEndsNeverRuns) {
    int runs = 0;
    Timer::Schedule(&host, 0.2f, [&] { ++runs; });
    loop.RunSeconds(0.1f);
    host.SetEnabled(false);
    loop.RunSeconds(0.5f);
    host.SetEnabled(true);  // enabling again does not bring it back
    // Only 0.1 s of the delay was left when the host was disabled, so 0.5 s would show a task that
    // had merely been paused.
    loop.RunSeconds(0.5f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, ATaskOnAHostWhoseObjectIsDeactivatedNeverRuns) {
    int runs = 0;
    Timer::Schedule(&host, 0.2f, [&] { ++runs; });
    host.Object().SetActive(false);
    loop.RunSeconds(0.5f);
    host.Object().SetActive(true);
    loop.RunSeconds(0.5f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, ATaskOnAnInactiveHostIsDropped) {
    int runs = 0;
    host.SetEnabled(false);
    Timer::Schedule(&host, 0.1f, [&] { ++runs; });
    EXPECT_EQ(Timer::Behaviour(), &host);  // still the host
    EXPECT_EQ(host.RunningRoutines(), 0u);
    host.SetEnabled(true);
    loop.RunSeconds(0.5f);
    EXPECT_EQ(runs, 0);

    auto& hidden = scene.CreateObject("Hidden");
    // Here the component's own switch is untouched and its object is off, the second way for a
    // host to be inactive.
    hidden.SetActive(false);
    auto& inactive = hidden.AddComponent<Host>();
    Timer::Schedule(&inactive, 0.1f, [&] { ++runs; });
    hidden.SetActive(true);
    loop.RunSeconds(0.5f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, ATaskOnADestroyedHostNeverRuns) {
    int runs = 0;
    Timer::Schedule(&host, 0.2f, [&] { ++runs; });
    host.Destroy();
    loop.RunSeconds(0.5f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, StopScheduleStopsEveryTaskOfItsHostOnly) {
    auto& other = scene.CreateObject("Other").AddComponent<Host>();
    int mine = 0, theirs = 0;
    Timer::Schedule(&host, 0.2f, [&] { ++mine; });
    Timer::Schedule(&host, 0.3f, [&] { ++mine; });
    Timer::Schedule(&other, 0.2f, [&] { ++theirs; });
    Timer::StopSchedule(&host);
    // The last Schedule was on other, so this shows that StopSchedule also makes its argument the
    // reported behaviour.
    EXPECT_EQ(Timer::Behaviour(), &host);
    EXPECT_EQ(host.RunningRoutines(), 0u);
    loop.RunSeconds(0.5f);
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(theirs, 1);
    // The host schedules again after a stop.
    Timer::Schedule(&host, 0.1f, [&] { ++mine; });
    loop.RunSeconds(0.2f);
    EXPECT_EQ(mine, 1);
}

TEST_F(TimerTest, ATaskMayScheduleTheNextOne) {
    int runs = 0;
    std::function<void()> again = [&] {
        // The lambda holds itself by reference, so again must outlive the loop run. It runs three
        // times, about 0.1 s apart, and the third run schedules nothing, though 1 s leaves room
        // for more.
        if (++runs < 3) Timer::Schedule(&host, 0.1f, again);
    };
    Timer::Schedule(&host, 0.1f, again);
    loop.RunSeconds(1.0f);
    EXPECT_EQ(runs, 3);
}

TEST_F(TimerTest, NullHostsAndEmptyTasksDoNothing) {
    Timer::Schedule(nullptr, 0.1f, [] {});
    Timer::StopSchedule(nullptr);
    Timer::Schedule(&host, 0.1f, Timer::Task{});
    loop.RunSeconds(0.3f);
    SUCCEED();
}

}  // namespace
