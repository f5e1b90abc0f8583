#pragma once
// A headless front end with the daily calendar on a fake clock: the menu,
// the popups, the calendar screen and the trophy room over an in-memory
// store. Restart() quits and builds the scene again on the same store.
#include <chrono>
#include <string>

#include "calendar/CalendarPaths.h"
#include "calendar/CalendarSceneBuilder.h"
#include "calendar/CalendarSharedAssets.h"
#include "calendar/MonthDataContainerSO.h"
#include "engine/core/Clock.h"
#include "frontend/FrontendFixture.h"
#include "ui/FrontEndBuilder.h"
#include "ui/UIScreenContainer.h"

namespace calendartest {

inline engine::WallTime At(int year, int month, int day, int hour = 9) {
    return engine::FromLocalDate({year, month, day, hour, 0, 0});
}

class CalendarFixture : public FrontendFixture {
protected:
    void SetUp() override {
        engine::Services::SetClock(&clock);
        FrontendFixture::SetUp();
        CalendarSharedAssets::Register(SharedAssetFactory::Instance());
    }
    void TearDown() override {
        FrontendFixture::TearDown();
        engine::Services::SetClock(nullptr);
    }
    void Build() {
        canvas->SetWindowSize({540.0f, 960.0f});
        front = &FrontEndBuilder::Build(canvas->Object());
        made = CalendarSceneBuilder::Build(canvas->Object(), front->nav);
        Frames(2);
    }
    void OpenCalendar() {
        front->nav.screens->Show("calendar");
        Seconds(0.5f);
    }
    // The day's cell in the shown month.
    std::string Day(int day) const { return "calendar/grid/day_" + std::to_string(day); }
    bool Active(const std::string& path) {
        engine::SceneObject* object = scene->Find(path);
        return object && object->ActiveInHierarchy();
    }
    static MonthDataContainerSO& Months() {
        return *SearchDataFromResourcesFolder::Get<MonthDataContainerSO>(CalendarPaths::MONTHS_DATA);
    }
    // Wins days of a month straight in the store, as finished daily games do.
    static void WinDays(int year, int month, int from, int to) {
        for (int day = from; day <= to; ++day) Months().MarkDayCompleted({year, month, day});
    }

    engine::ManualClock clock{At(2025, 3, 14)};
    FrontEnd* front = nullptr;
    CalendarObjects made;
};

}  // namespace calendartest
