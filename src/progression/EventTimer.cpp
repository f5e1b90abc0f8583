/*
 * Keeps a period as a begin and an end derived from it, and compares both with the wall clock on
 * each frame. StartUp restores the begin or starts a new period; Update then raises the time left,
 * or starts the next period and raises the elapsed span, and refreshes the labels. Only the begin
 * is stored, so totalMinutesEndEvent must be set before StartUp for the end to come out right.
 */
#include "progression/EventTimer.h"

#include <fmt/format.h>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/ui/Label.h"
#include "progression/DateTimeTicks.h"
#include "shared/SaveAndLoadData.h"

namespace {
engine::WallTime Now() {
    return engine::Services::Clock().Now();
}

constexpr auto MAX_BEGIN_AHEAD = std::chrono::hours(24);
}  // namespace

void EventTimer::StartUp() {
    if (started) return;
    started = true;
    const std::string stored = SaveAndLoadData::GetString(keyPrefixEventTimer, "");
    if (stored.empty()) {
        StartNewEventTime();
        return;
    }
    auto begin = DateTimeTicks::Parse(stored);
    if (!begin) {
        engine::Logger::Warning("[EventTimer] The period begin under \"", keyPrefixEventTimer, "\" is \"",
                                stored, "\", not a tick count; the period begins now.");
        StartNewEventTime();
        return;
    }
    if (*begin > Now() + MAX_BEGIN_AHEAD) {
        engine::Logger::Warning("[EventTimer] The period begin under \"", keyPrefixEventTimer,
                                "\" is more than a day ahead of the clock; the period begins now.");
        StartNewEventTime();
        return;
    }
    BeginAt(*begin);
}

// A 60-minute period that has just begun, with 30 minutes carried, has its begin 30 minutes ago
// and 30 minutes left. isUpdate is not touched, so a stopped timer stays stopped.
void EventTimer::CarryOver(Span carried) {
    if (carried.count() <= 0) return;
    beginEventTime -= carried;
    // Worked out afresh, since an onEndEvent listener may have changed totalMinutesEndEvent just
    // before.
    endEventTime = beginEventTime + std::chrono::minutes(totalMinutesEndEvent);
    SaveBegin();
}

void EventTimer::StartNewEventTime() {
    BeginAt(Now());
    SaveBegin();
}

void EventTimer::BeginAt(engine::WallTime begin) {
    beginEventTime = begin;
    endEventTime = begin + std::chrono::minutes(totalMinutesEndEvent);
    isUpdate = true;
}

void EventTimer::SaveBegin() const {
    SaveAndLoadData::SaveString(keyPrefixEventTimer, std::to_string(DateTimeTicks::ToTicks(beginEventTime)));
}

void EventTimer::Update(float /*deltaTime*/) {
    if (!isUpdate) return;
    const engine::WallTime now = Now();
    if (now < beginEventTime) {
        OnClockBehindBegin(now);
        return;
    }
    // The clock has caught up, so a later step back is logged again.
    clockBehindLogged = false;
    // Taken before StartNewEventTime moves the begin: after 150 minutes away from a 60-minute
    // period, listeners get the full 9000 s.
    const Span elapsed = std::chrono::duration_cast<Span>(now - beginEventTime);
    Span remaining = std::chrono::duration_cast<Span>(endEventTime - now);
    if (std::chrono::duration_cast<std::chrono::minutes>(elapsed).count() < totalMinutesEndEvent) {
        onCountDownTimeEvent.Raise(remaining);
    } else {
        // The next period begins before the end is announced, so a listener
        // that stops the timer (lives full again) keeps it stopped.
        StartNewEventTime();
        // The old value is zero or negative here; the labels need the time left in the new period.
        remaining = std::chrono::duration_cast<Span>(endEventTime - now);
        if (displayLogger)
            engine::Logger::Info("[EventTimer] ", keyPrefixEventTimer, " ended after ", elapsed.count(),
                                 " s");
        onEndEvent.Raise(elapsed);
    }
    if (!timeDisplayTexts.empty()) {
        const std::string text = FormatRemaining(remaining);
        for (engine::Label* label : timeDisplayTexts)
            if (label) label->SetText(text);
    }
}

void EventTimer::OnClockBehindBegin(engine::WallTime now) {
    if (!clockBehindLogged) {
        clockBehindLogged = true;
        engine::Logger::Warning("[EventTimer] The period under \"", keyPrefixEventTimer,
                                "\" begins after now (the clock went back); it waits for the clock.");
    }
    // The same limit as in StartUp, so a begin exactly 24 hours ahead still waits.
    if (now + MAX_BEGIN_AHEAD < beginEventTime) {
        StartNewEventTime();  // a clock gone back more than a day: the begin is not worth waiting for
        return;
    }
    // The whole period is still to come.
    const Span period = std::chrono::minutes(totalMinutesEndEvent);
    onCountDownTimeEvent.Raise(period);
    for (engine::Label* label : timeDisplayTexts)
        if (label) label->SetText(FormatRemaining(period));
}

// Each unit is cut from what the larger ones leave: 3725 s gives "01:02:05". From a day on the
// seconds are dropped, so 93784 s gives "01D:02:03".
std::string EventTimer::FormatRemaining(Span remaining) {
    if (remaining.count() < 0) remaining = Span(0);
    const auto days = std::chrono::duration_cast<std::chrono::days>(remaining);
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(remaining - days);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining - days - hours);
    const auto seconds = remaining - days - hours - minutes;
    if (days.count() >= 1)
        return fmt::format("{:02}D:{:02}:{:02}", days.count(), hours.count(), minutes.count());
    return fmt::format("{:02}:{:02}:{:02}", hours.count(), minutes.count(), seconds.count());
}
