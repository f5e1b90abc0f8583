#pragma once
// The banner placement. The game shows no banner ads: the banner is loaded
// at the start and kept hidden, and it stays hidden under every popup. With
// no popup open onNoPopupOpen is raised, which is where a build that shows
// banners would display it.
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "services/VideoAdsMediation.h"

class UIPopup;
class UIPopupContainer;

class BannerSettingOnHierarchy : public engine::Component {
public:
    bool showLogger = false;
    BannerSize bannerSize = BannerSize::BANNER;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    UIPopupContainer* popups = nullptr;
    engine::SceneHook<> onNoPopupOpen;

    void Start() override;
    void OnDestroy() override;

private:
    void OnPopupOpened(UIPopup* popup);
    void OnPopupClosed(UIPopup* top);
    void VisibleBanner(bool visible);
    bool listening = false;
};
