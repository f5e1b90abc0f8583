#pragma once
// A repeating period of wall-clock time whose begin survives quitting the
// app: the begin is stored under keyPrefixEventTimer as the decimal text of
// its tick count. A period that ran out while the app was away ends at the
// first frame after it runs again, and the end notification carries the
// whole elapsed span, so every period missed is counted at once.
//
// A clock set back before the begin counts as no time passed: the period
// keeps its begin (nothing restarts) and waits until the clock is past it
// again, so setting the clock back and then forward gives nothing. A begin
// more than a day ahead of the clock cannot come from a clock set back by a
// player waiting for lives; it is not trusted and the period begins now.
//
// Configure the fields, then call StartUp() (or let the first frame do it).
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
}

class EventTimer : public engine::Component {
public:
    using Span = std::chrono::seconds;
    static constexpr const char* DEFAULT_KEY = "key_event_timer";

    int totalMinutesEndEvent = 60;
    std::string keyPrefixEventTimer = DEFAULT_KEY;
    std::vector<engine::Label*> timeDisplayTexts;
    // Every frame of a running period: the time left.
    engine::Event<Span> onCountDownTimeEvent;
    // A period has ended: the time since its begin (may span many periods).
    engine::Event<Span> onEndEvent;
    bool displayLogger = false;

    // Reads the stored begin, or begins now and stores it. Runs once.
    void StartUp();
    void StartNewEventTime();
    // Moves the begin of the running period back by `carried`: time past the
    // whole periods already counted that belongs to the next one.
    void CarryOver(Span carried);
    // Stops counting; the stored begin stays.
    void StopCountTime() { isUpdate = false; }
    bool IsEventPlaying() const { return isUpdate; }
    engine::WallTime BeginEventTime() const { return beginEventTime; }
    engine::WallTime EndEventTime() const { return endEventTime; }

    // "DDD:HH:MM" from a day on, else "HH:MM:SS".
    static std::string FormatRemaining(Span remaining);

    void Start() override { StartUp(); }
    void Update(float deltaTime) override;

private:
    void BeginAt(engine::WallTime begin);
    void SaveBegin() const;
    void OnClockBehindBegin(engine::WallTime now);
    bool started = false;
    // A clock that stays behind the begin is logged once, not every frame.
    bool clockBehindLogged = false;
    bool isUpdate = false;
    engine::WallTime beginEventTime{};
    engine::WallTime endEventTime{};
};
