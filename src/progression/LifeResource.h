#pragma once
// The lives. They refill one per period of wall-clock time up to maxLife,
// also while the app is paused or closed: the period timer keeps its begin
// in the preference store. While lives are missing the countdown labels show
// the time to the next life; when full they show the "full" text.
#include <vector>

#include "progression/EventTimer.h"
#include "progression/Resource.h"
#include "shared/IIntCondition.h"
#include "shared/IVariable.h"

class LifeResource : public Resource, public IIntCondition {
public:
    int maxLife = 5;
    int MINUTE_RESTORE_LIFE = 30;
    // Seconds added to the period (a benefit of the player level may write it).
    IVariable<float>* cooldownRestoreTime = nullptr;
    IVariable<std::string>* fullLocalized = nullptr;
    std::vector<engine::Label*> restoreTimeText;
    EventTimer* restoreLifeTime = nullptr;
    float secondsRestoreLife = 0.0f;

    LifeResource() { resourceId = ResourceId::Life; }

    int IntValueCondtion() const override { return GetResourceValue(); }

    void Initialise() override;
    void UpdateResource(int amount) override;
    // Clamps an over-full amount, starts a period when the first life goes
    // missing, stops it and shows the full text when lives are full.
    void CheckLifeLimited();
    // The refill period in seconds.
    float TimeRestoreLife();

    void OnRestoreLife(EventTimer::Span elapsed);
    void OnCountdownRestoreLifeTime(EventTimer::Span remaining);

    void OnDestroy() override;

protected:
    void FirstDisplay() override;

private:
    void ShowFullText();
    bool listening = false;
};
