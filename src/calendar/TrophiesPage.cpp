/*
 * Fills one year's page with a trophy per month, asking the stored months which of them were won
 * whole.
 */
#include "calendar/TrophiesPage.h"

#include "calendar/MonthDataContainerSO.h"
#include "calendar/TrophyItem.h"
#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"

void TrophiesPage::Setup(int year) {
    currentYear = year;
    for (int i = 0; i < MONTHS; ++i) {
        // A reference to the slot, so an item made below is stored in the array and the next Setup
        // reuses it for another year.
        TrophyItem*& item = trophyItems[static_cast<std::size_t>(i)];
        engine::SceneObject* place = containers[static_cast<std::size_t>(i)];
        if (!item && place && itemTemplate) item = &itemTemplate(*place, i);
        if (!item) {
            engine::Logger::Error("[Trophies] The page of ", year, " has no place for month ", i + 1);
            continue;
        }
        item->Object().SetActive(true);
        // Items count from 0 and records from 1: index 0 asks for month 1. Without month data each
        // trophy shows as not earned.
        item->Setup(i, monthsData && monthsData->IsMonthCompleted(i + 1, year));
    }
}

int TrophiesPage::EarnedCount() const {
    int earned = 0;
    for (const TrophyItem* item : trophyItems)
        if (item && item->IsCompleted()) ++earned;
    return earned;
}
