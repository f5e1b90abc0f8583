#pragma once
// The month's trophy on the calendar screen: the shown month's picture, lit
// when every day of it is won, grey under a lock while it is not. The first
// time a month becomes complete it plays the new-trophy animation once; the
// month record remembers that it was shown.
#include <functional>

#include "calendar/CalendarDay.h"
#include "calendar/TrophyBadge.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Tween.h"

class MonthDataContainerSO;
namespace engine {
class Label;
class SceneObject;
}  // namespace engine

class CalendarTrophy : public engine::Component {
public:
    static constexpr float NEW_TROPHY_SECONDS = 0.8f;

    MonthDataContainerSO* monthsData = nullptr;
    TrophyBadge trophyImage;
    engine::SceneObject* earnedText = nullptr;
    engine::SceneObject* waitingText = nullptr;
    engine::SceneObject* newTrophyText = nullptr;
    // Set while the day's animation runs: the new trophy comes at its end.
    bool holdNewTrophy = false;
    engine::Event<> onMonthCompleted;
    engine::Event<> onMonthUnCompleted;

    // Shows the month of `date`; a month won whole whose animation has not
    // played yet plays it.
    void OnShowTrophyImage(const CalendarDay& date);
    // After a day is won: plays the new-trophy animation when that made the
    // month complete for the first time, then calls `done`.
    void OnCheckMonthCompleted(std::function<void()> done);

    bool IsEarnedShown() const { return earnedShown; }
    bool IsAnimationPlaying() const { return newTrophyTween.IsActive(); }

private:
    void ShowEarned(bool earned);
    CalendarDay dtSelected;
    bool earnedShown = false;
    engine::Tween newTrophyTween;
};
