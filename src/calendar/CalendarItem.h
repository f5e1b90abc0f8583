#pragma once
// One day of the month grid. It shows the day number, or the won mark once
// the day's puzzle is won; a day after today is locked (dimmed, no tap);
// the selected day sits on the accent disc. The builder gives it its
// pieces; CalendarGame sets it up for a date and listens to its taps.
#include "calendar/CalendarDay.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Tween.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

class CalendarItem : public engine::Component {
public:
    engine::SceneObject* completeObj = nullptr;  // the won mark
    engine::Image* completeIcon = nullptr;
    engine::SceneObject* completeDisc = nullptr;  // behind the mark; the selection disc stands in for it
    engine::SceneObject* currentObj = nullptr;    // the selection disc
    engine::SceneObject* todayObj = nullptr;      // a ring around today
    engine::Label* dayText = nullptr;
    engine::Button* button = nullptr;
    bool isLocked = false;

    // Called with this cell when a player taps an unlocked day.
    engine::Event<CalendarItem*> onPointerDownClicked;

    void SetUp(bool completed, const CalendarDay& date, const CalendarDay& today);
    void VisibleCurrent(bool on);
    // The day turns won with a short pop of its mark.
    void AnimationComplete();
    void OnClicked();

    const CalendarDay& GetDateTime() const { return date; }
    bool IsCompleted() const { return completed; }
    bool IsSelected() const { return selected; }

private:
    void RefreshLook();
    CalendarDay date;
    bool completed = false;
    bool selected = false;
    bool today = false;
    engine::Tween selectTween;
    engine::Tween wonTween;
};
