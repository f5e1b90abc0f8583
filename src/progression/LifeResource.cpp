#include "progression/LifeResource.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Logger.h"

void LifeResource::Initialise() {
    if (IsInitialised()) return;
    Resource::Initialise();
    if (restoreLifeTime) {
        restoreLifeTime->onEndEvent.Unsubscribe({this, &LifeResource::OnRestoreLife});
        restoreLifeTime->onEndEvent.Subscribe({this, &LifeResource::OnRestoreLife});
        restoreLifeTime->onCountDownTimeEvent.Unsubscribe({this, &LifeResource::OnCountdownRestoreLifeTime});
        restoreLifeTime->onCountDownTimeEvent.Subscribe({this, &LifeResource::OnCountdownRestoreLifeTime});
        listening = true;
    }
}

void LifeResource::FirstDisplay() {
    Resource::FirstDisplay();
    // The check must see the refill period the timer restores, not start a new one.
    if (restoreLifeTime) restoreLifeTime->StartUp();
    CheckLifeLimited();
}

void LifeResource::UpdateResource(int amount) {
    Resource::UpdateResource(amount);
    CheckLifeLimited();
}

void LifeResource::CheckLifeLimited() {
    const int amount = GetResourceValue();
    if (amount >= maxLife) SaveAmount(maxLife);
    RefreshAmountTexts();
    if (amount < maxLife) {
        // Any life missing and no period running starts one: a loss of two
        // lives at once from full must refill too. A running period stays.
        if (restoreLifeTime && !restoreLifeTime->IsEventPlaying()) restoreLifeTime->StartNewEventTime();
        return;
    }
    if (restoreLifeTime) restoreLifeTime->StopCountTime();
    ShowFullText();
}

float LifeResource::TimeRestoreLife() {
    const float cooldown = cooldownRestoreTime ? cooldownRestoreTime->GetValue() : 0.0f;
    secondsRestoreLife = cooldown + static_cast<float>(MINUTE_RESTORE_LIFE) * 60.0f;
    return secondsRestoreLife;
}

void LifeResource::OnRestoreLife(EventTimer::Span elapsed) {
    const float period = TimeRestoreLife();
    if (period <= 0.0f) {
        engine::Logger::Error("[LifeResource] The refill period is ", period, " s; no life is added.");
        return;
    }
    // Whole periods only; what is left over belongs to the next period, so
    // the refill loses no time however the game was left.
    const double periods = std::floor(static_cast<double>(elapsed.count()) / period);
    const int lives = static_cast<int>(std::min(periods, static_cast<double>(maxLife)));
    const auto carried =
        EventTimer::Span(static_cast<long long>(static_cast<double>(elapsed.count()) - periods * period));
    if (restoreLifeTime) {
        // A period longer than the timer's would end it again at once.
        const int minutes = static_cast<int>(std::ceil(period / 60.0f));
        if (restoreLifeTime->totalMinutesEndEvent < minutes) restoreLifeTime->totalMinutesEndEvent = minutes;
        restoreLifeTime->CarryOver(carried);
    }
    if (displayLogger)
        engine::Logger::Info("[LifeResource] ", elapsed.count(), " s away: ", lives, " lives back, ",
                             carried.count(), " s carried");
    if (lives >= 1) UpdateResource(lives);
}

void LifeResource::OnCountdownRestoreLifeTime(EventTimer::Span remaining) {
    if (remaining.count() < 0) remaining = EventTimer::Span(0);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining);
    const auto seconds = remaining - minutes;
    // The minutes component, as a clock shows it: a period of an hour or more
    // shows the minutes within the hour.
    UpdateUITextElements(restoreTimeText, fmt::format("{:02}:{:02}", minutes.count() % 60, seconds.count()));
}

void LifeResource::ShowFullText() {
    if (fullLocalized) UpdateUITextElements(restoreTimeText, fullLocalized->GetValue());
}

void LifeResource::OnDestroy() {
    if (listening && restoreLifeTime) {
        restoreLifeTime->onEndEvent.Unsubscribe({this, &LifeResource::OnRestoreLife});
        restoreLifeTime->onCountDownTimeEvent.Unsubscribe({this, &LifeResource::OnCountdownRestoreLifeTime});
    }
    Resource::OnDestroy();
}
