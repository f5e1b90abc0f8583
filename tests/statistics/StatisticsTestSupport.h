#pragma once
// The resource session of the progression tests, with the statistics and
// play asset types, and a canvas with a popup container for the popups.
#include "engine/ui/UiRoot.h"
#include "play/PlaySharedAssets.h"
#include "progression/ProgressionTestSupport.h"
#include "statistics/StatisticsSharedAssets.h"
#include "ui/NavigationRefs.h"
#include "ui/UIPopupContainer.h"

namespace statisticstest {

class StatisticsFixture : public progressiontest::SessionFixture {
protected:
    void SetUp() override {
        StatisticsSharedAssets::Register(SharedAssetFactory::Instance());
        PlaySharedAssets::Register(SharedAssetFactory::Instance());
        SessionFixture::SetUp();
    }
    // The canvas and popup container the popups need.
    NavigationRefs Navigation() {
        auto& canvas = scene->Root().AddComponent<engine::UiRoot>();
        canvas.SetWindowSize({540.0f, 960.0f});
        nav.popups = &scene->CreateObject("popup_container").AddComponent<UIPopupContainer>();
        nav.popupsRoot = &scene->CreateObject("popups");
        nav.popupsRoot->Layout().Stretch();
        return nav;
    }
    NavigationRefs nav;
};

}  // namespace statisticstest
