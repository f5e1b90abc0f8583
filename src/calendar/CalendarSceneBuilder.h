#pragma once
// Puts the daily calendar into the scene: the calendar screen "calendar"
// (month grid, month browsing, progress bar with gifts, the month's trophy,
// the play button) and the trophy room popup "daily_trophies_room". The
// composition root calls Build once, after the front end, and binds the
// play button and the gifts' rewards to the daily mode and the claim step.
//
// Objects a script taps: calendar/back_button, calendar/trophy_room_button,
// calendar/month_nav/prev_month, calendar/month_nav/next_month,
// calendar/grid/day_D (D = 1..31), calendar/play_button;
// popups/daily_trophies_room/card/prev_page, .../next_page, .../close_button.
#include <string>

#include <nlohmann/json.hpp>

#include "ui/NavigationRefs.h"

class CalendarGame;
class CalendarScreenObj;
class CalendarTrophiesRoomPopup;
class CalendarTrophy;
class ComputedStringVariable;
class MonthDataContainerSO;
class SearchStringSO;
namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

struct CalendarObjects {
    MonthDataContainerSO* monthsData = nullptr;
    CalendarScreenObj* screen = nullptr;
    CalendarGame* calendar = nullptr;
    CalendarTrophy* trophy = nullptr;
    CalendarTrophiesRoomPopup* trophyRoom = nullptr;
    engine::Label* playButtonText = nullptr;  // "Play", "Continue" or "Play again"
    engine::Button* playButton = nullptr;     // plays the chosen day
    engine::Label* selectedDateText = nullptr;
    // The menu card's date and today-won mark.
    engine::Label* menuDateText = nullptr;
    engine::SceneObject* menuDoneMark = nullptr;
};

class CalendarSceneBuilder {
public:
    static CalendarObjects Build(engine::SceneObject& root, const NavigationRefs& nav);
    // The daily card of the main menu shows today's date and whether today
    // is won; `card` is menu/daily_card.
    static void DecorateMenuCard(engine::SceneObject& card, CalendarObjects& made);
    // For the state line: the shown month, the selected day and every month record.
    static nlohmann::ordered_json State(const CalendarObjects& made);

private:
    static void BuildTopBar(engine::SceneObject& screen, CalendarObjects& made, const NavigationRefs& nav);
    static void BuildMonthNavigation(engine::SceneObject& screen, CalendarObjects& made);
    static void BuildGrid(engine::SceneObject& screen, CalendarObjects& made);
    static void BuildProgressCard(engine::SceneObject& screen, CalendarObjects& made);
    static void BuildPlayButton(engine::SceneObject& screen, CalendarObjects& made);
    static CalendarTrophiesRoomPopup& BuildTrophyRoom(const NavigationRefs& nav, CalendarObjects& made);
};
