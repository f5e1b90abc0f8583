// Stepped routines: each kind of wait, and death with the host.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Logger.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace {

using engine::Component;
using engine::Routine;
using engine::Scene;

// Logs its frame hooks into the same list that Steps writes to, so the order of entries shows
// where in the frame a routine resumes.
class Host : public Component {
public:
    std::vector<std::string> log;
    void Update(float) override { log.push_back("Update"); }
    void LateUpdate(float) override { log.push_back("LateUpdate"); }
    void FixedUpdate(float) override { log.push_back("FixedUpdate"); }
};

// Raises a flag in its destructor: proves a coroutine frame was destroyed.
struct Guard {
    // A pointer to the test's own flag, since the guard dies with the coroutine frame and the
    // result is read after that.
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

// The stage is set right after each resumption, so it tells which waits are over: 3 means
// NextFrame and EndOfFrame have passed and the fixed step is still awaited.
Routine Steps(Host& host, int& stage) {
    stage = 1;
    co_await engine::NextFrame{};
    stage = 2;
    host.log.push_back("after NextFrame");
    co_await engine::EndOfFrame{};
    stage = 3;
    host.log.push_back("after EndOfFrame");
    co_await engine::NextFixedStep{};
    stage = 4;
    host.log.push_back("after NextFixedStep");
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int stage = 0;
    // Zero is the id returned for a routine that was not started, as on an inactive host.
    EXPECT_NE(host.StartRoutine(Steps(host, stage)), 0u);
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(host.RunningRoutines(), 1u);
}

TEST(Routine, EachWaitResumesAtItsPlaceInTheFrame) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int stage = 0;
    host.StartRoutine(Steps(host, stage));
    scene.Tick(0.005f);  // no fixed step in this frame
    // Two waits end in one frame, because the end of the frame comes after the place where
    // NextFrame resumes, between Update and LateUpdate.
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"Update", "after NextFrame", "LateUpdate", "after EndOfFrame"}));
    host.log.clear();
    scene.Tick(0.005f);  // still no fixed step: the routine waits
    EXPECT_EQ(stage, 3);
    scene.Tick(0.01f);  // 0.02 accumulated: one fixed step
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(host.log, (std::vector<std::string>{"Update", "LateUpdate", "FixedUpdate",
                                                  "after NextFixedStep", "Update", "LateUpdate"}));
    // A routine that runs off its end is removed without any call to stop it.
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST(Routine, NextFrameStartedDuringUpdateWaitsForTheNextFrame) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    scene.Tick(0.01f);
    int stage = 0;
    // Started between two ticks: the first part runs inside StartRoutine, and the next tick
    // carries the routine over two waits.
    host.StartRoutine(Steps(host, stage));
    EXPECT_EQ(stage, 1);
    scene.Tick(0.001f);
    EXPECT_EQ(stage, 3);  // one frame later: NextFrame, then EndOfFrame of that frame
}

Routine Wait(float seconds, float& resumedAt, Scene& scene) {
    co_await engine::WaitSeconds{seconds};
    resumedAt = scene.Time();
}

TEST(Routine, WaitSecondsCountsGameTime) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    float resumedAt = -1.0f;
    host.StartRoutine(Wait(0.5f, resumedAt, scene));
    // 29 frames make about 0.483 s, short of 0.5. The thirtieth reaches it, and resumedAt shows
    // that the clock is moved forward before routines resume.
    for (int frame = 0; frame < 29; ++frame) scene.Tick(1.0f / 60.0f);
    EXPECT_LT(resumedAt, 0.0f);
    scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(resumedAt, 0.5f, 1e-4f);
}

TEST(Routine, WaitZeroSecondsIsOneFrame) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    float resumedAt = -1.0f;
    host.StartRoutine(Wait(0.0f, resumedAt, scene));
    // Even a wait of zero gives up control, so nothing is recorded until the next tick.
    EXPECT_LT(resumedAt, 0.0f);
    scene.Tick(0.1f);
    EXPECT_NEAR(resumedAt, 0.1f, 1e-6f);
}

Routine Forever(int& ticks, bool& destroyed) {
    // Lives in the coroutine frame, so destroying a suspended routine runs its destructor. The
    // loop has no exit of its own, so the flag shows that the routine was ended from outside.
    Guard guard{&destroyed};
    for (;;) {
        // Counts the run inside StartRoutine as well: 1 after the start, 2 after the first tick.
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST(Routine, DiesWhenItsHostIsDisabled) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int ticks = 0;
    bool destroyed = false;
    host.StartRoutine(Forever(ticks, destroyed));
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 2);
    host.SetEnabled(false);
    EXPECT_TRUE(destroyed);  // not running: its frame goes at once
    EXPECT_EQ(host.RunningRoutines(), 0u);
    host.SetEnabled(true);  // never resumed again
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, DiesWhenItsObjectIsDeactivated) {
    Scene scene;
    engine::SceneObject& parent = scene.CreateObject("p");
    auto& host = parent.AddChild("h").AddComponent<Host>();
    int ticks = 0;
    bool destroyed = false;
    host.StartRoutine(Forever(ticks, destroyed));
    // Deactivating the parent reaches the host below it. Activating it again does not bring the
    // routine back, so ticks keeps the 1 from its start.
    parent.SetActive(false);
    parent.SetActive(true);
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(destroyed);
}

TEST(Routine, DiesWhenItsHostIsDestroyedEvenFromInsideItself) {
    Scene scene;
    engine::SceneObject& object = scene.CreateObject("h");
    auto& host = object.AddComponent<Host>();
    int ticks = 0;
    bool destroyed = false;
    struct Killer : Component {
        engine::SceneObject* victim = nullptr;
        int at = 0;
        int frame = 0;
        void Update(float) override {
            if (++frame == at) victim->Destroy();
        }
    };
    auto& killer = scene.CreateObject("k").AddComponent<Killer>();
    killer.victim = &object;
    // The first tick lets the routine resume, giving 2 ticks. The second destroys the host's
    // object during Update, and the routine gets no further turn.
    killer.at = 2;
    host.StartRoutine(Forever(ticks, destroyed));
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 2);
    scene.Tick(0.01f);  // destroyed in Update, before the routine pass
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(destroyed);
    scene.Tick(0.01f);
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

Routine StopsItsHost(Component& host, int& after, bool& destroyed) {
    Guard guard{&destroyed};
    co_await engine::NextFrame{};
    // The frame is still executing here and cannot be freed under its own code, so it lasts until
    // the next wait. The first increment therefore happens and the second is never reached.
    host.SetEnabled(false);  // stops this very routine while it runs
    ++after;
    co_await engine::NextFrame{};
    ++after;
}

TEST(Routine, StoppingItselfFinishesTheStepSafely) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int after = 0;
    bool destroyed = false;
    host.StartRoutine(StopsItsHost(host, after, destroyed));
    scene.Tick(0.01f);
    scene.Tick(0.01f);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(destroyed);
}

// The token is taken by value and so lives in the coroutine frame even if the body never runs. A
// Guard could not show this, as it is built only once the body starts.
Routine Holds(std::shared_ptr<int> token, int& ticks) {
    for (;;) {
        ++ticks;
        *token += 1;
        co_await engine::NextFrame{};
    }
}

TEST(Routine, DroppedOnAnInactiveHost) {
    Scene scene;
    engine::SceneObject& object = scene.CreateObject("h");
    auto& host = object.AddComponent<Host>();
    object.SetActive(false);
    int ticks = 0;
    auto token = std::make_shared<int>(0);
    std::weak_ptr<int> watch = token;
    // The move leaves the frame as the token's only owner, so the weak pointer expires exactly
    // when the frame is destroyed.
    EXPECT_EQ(host.StartRoutine(Holds(std::move(token), ticks)), 0u);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(watch.expired());  // dropped: its frame (and parameters) are gone, never run
    object.SetActive(true);
    // The second way to be unable to run: the object is active again, but the component itself is
    // disabled.
    host.SetEnabled(false);
    EXPECT_EQ(host.StartRoutine(Holds(std::make_shared<int>(0), ticks)), 0u);
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 0);
}

TEST(Routine, StopOneByIdAndStopAll) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int a = 0, b = 0, c = 0;
    bool da = false, db = false, dc = false;
    const auto idA = host.StartRoutine(Forever(a, da));
    host.StartRoutine(Forever(b, db));
    host.StartRoutine(Forever(c, dc));
    EXPECT_EQ(host.RunningRoutines(), 3u);
    host.StopRoutine(idA);
    EXPECT_TRUE(da);
    EXPECT_EQ(host.RunningRoutines(), 2u);
    scene.Tick(0.01f);
    // Still the count from its start, while the routine next to it went on to 2.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host.StopAllRoutines();
    EXPECT_EQ(host.RunningRoutines(), 0u);
    EXPECT_TRUE(db && dc);
}

// The g++ 12 pitfall: an aggregate promise would be built from (frames, seconds, ...).
Routine WithParameters(int frames, float seconds, int& counted, float& waitedUntil, Scene& scene) {
    for (int i = 0; i < frames; ++i) {
        co_await engine::NextFrame{};
        ++counted;
    }
    co_await engine::WaitSeconds{seconds};
    waitedUntil = scene.Time();
}

TEST(Routine, CoroutineWithParametersStartsCorrectly) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    int counted = 0;
    float waitedUntil = -1.0f;
    // With steps of 0.05 the two frame waits end at 0.05 and 0.10. The wait of 0.1 s starts there
    // and ends at 0.20, in the fourth tick.
    host.StartRoutine(WithParameters(2, 0.1f, counted, waitedUntil, scene));
    scene.Tick(0.05f);
    EXPECT_EQ(counted, 1);  // not a 2-second wait: one frame, one step
    scene.Tick(0.05f);
    EXPECT_EQ(counted, 2);
    scene.Tick(0.05f);
    EXPECT_LT(waitedUntil, 0.0f);
    scene.Tick(0.05f);
    EXPECT_NEAR(waitedUntil, 0.2f, 1e-5f);
}

Routine Throws(int& before) {
    ++before;
    // The wait moves the exception out of StartRoutine and into a tick, where the scene has to
    // contain it.
    co_await engine::NextFrame{};
    throw std::runtime_error("routine failure");
}

TEST(Routine, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    std::vector<std::string> lines;
    const int sink =
        engine::Logger::AddSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    int before = 0, ticks = 0;
    bool destroyed = false;
    host.StartRoutine(Throws(before));
    // Started after the failing routine, so its count shows that the pass goes on past the
    // failure: one run at the start and one in each of the two ticks make 3.
    host.StartRoutine(Forever(ticks, destroyed));
    EXPECT_NO_THROW(scene.Tick(0.01f));
    engine::Logger::RemoveSink(sink);
    EXPECT_EQ(host.RunningRoutines(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("routine failure"), std::string::npos);
    scene.Tick(0.01f);
    EXPECT_EQ(ticks, 3);
}

Routine Chain(Component& host, std::vector<int>& order, int depth) {
    order.push_back(depth);
    // The nested start runs the deeper routine up to its wait before this one reaches its own, so
    // the depths are noted as 1, 2, 3. Depth 3 suspends first, yet the tick resumes them in the
    // order 11, 12, 13.
    if (depth < 3) host.StartRoutine(Chain(host, order, depth + 1));
    co_await engine::NextFrame{};
    order.push_back(10 + depth);
}

TEST(Routine, RoutinesStartedFromRoutinesJoinTheNextPass) {
    Scene scene;
    auto& host = scene.CreateObject("h").AddComponent<Host>();
    std::vector<int> order;
    host.StartRoutine(Chain(host, order, 1));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    scene.Tick(0.01f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 11, 12, 13}));
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

Routine Counter(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

TEST(RoutineRunner, OutlivesSceneObjectsAndIsSteppedByTheCurrentScene) {
    // Declared outside the block because the routine holds a reference to it and outlives the
    // first scene.
    int ticks = 0;
    engine::RoutineId id = 0;
    {
        Scene scene;
        engine::SceneObject& object = scene.CreateObject("o");
        object.AddComponent<Host>();
        // Started without a host component, so destroying the object below does not end it. One
        // run here and two ticks make 3.
        id = engine::RoutineRunner::Start(Counter(ticks));
        object.Destroy();
        scene.Tick(0.01f);
        scene.Tick(0.01f);
        EXPECT_EQ(ticks, 3);
        EXPECT_EQ(engine::RoutineRunner::Running(), 1u);
    }
    Scene next;
    // A different scene now steps the same routine, which goes on from where it was suspended.
    next.Tick(0.01f);
    EXPECT_EQ(ticks, 4);
    // The runner is shared between tests. A routine left behind would keep a reference to a dead
    // local and spoil the count of 2 expected in the next test.
    engine::RoutineRunner::Stop(id);
    next.Tick(0.01f);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(engine::RoutineRunner::Running(), 0u);
}

TEST(RoutineRunner, StopAll) {
    int a = 0, b = 0;
    engine::RoutineRunner::Start(Counter(a));
    engine::RoutineRunner::Start(Counter(b));
    EXPECT_EQ(engine::RoutineRunner::Running(), 2u);
    engine::RoutineRunner::StopAll();
    // The routines are gone at once; no scene has to tick first.
    EXPECT_EQ(engine::RoutineRunner::Running(), 0u);
}

}  // namespace
