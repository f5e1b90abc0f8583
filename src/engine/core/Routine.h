#pragma once
// Stepped routines as C++20 coroutines, hosted by a component:
//
//   engine::Routine Blink(Label& label) {
//       co_await engine::WaitSeconds{0.5f};   // game time
//       co_await engine::NextFrame{};
//       co_await engine::EndOfFrame{};
//       co_await engine::NextFixedStep{};
//   }
//   component.StartRoutine(Blink(label));
//
// A routine runs at once, inside StartRoutine, up to its first co_await.
// NextFrame and WaitSeconds count from the frame after the one it suspended
// in; EndOfFrame resumes at the end of the current frame; NextFixedStep after
// the next fixed step's FixedUpdate calls. An exception ends the routine with
// a log line and never leaves the frame loop (see RoutineScheduler.h).
// A routine dies with its host: once the host is disabled, its object
// deactivated or destroyed, it is never resumed again. Routines started on the process-wide RoutineRunner
// outlive every scene object.
#include <coroutine>
#include <cstdint>
#include <memory>

namespace engine {

class RoutineScheduler;

class Routine {
public:
    struct promise_type {
        // User-declared so that the promise is never an aggregate built from
        // the coroutine's own parameters (g++ 12 does that otherwise).
        promise_type() {}
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        // Where the routine waits; set by the awaitables, read by the scheduler.
        enum class Wait { Frame, EndOfFrame, FixedStep, Seconds } wait = Wait::Frame;
        float secondsLeft = 0.0f;
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    std::coroutine_handle<promise_type> Release() {
        auto h = handle;
        handle = nullptr;
        return h;
    }

private:
    std::coroutine_handle<promise_type> handle;
};

// Identifies a started routine so it can be stopped on its own.
using RoutineId = std::uint64_t;

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Seconds;
        h.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::EndOfFrame;
    }
    void await_resume() const noexcept {}
};
struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::FixedStep;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
