/*
 * Asks the ad service for a banner at the start, hides it at once, then listens to the popup
 * container's open and close events. Both handlers end in HideBanner; the close handler also
 * raises onNoPopupOpen when no popup is left.
 */
#include "services/BannerSettingOnHierarchy.h"

#include "engine/core/Logger.h"
#include "services/VideoAdsService.h"
#include "ui/UIPopupContainer.h"

void BannerSettingOnHierarchy::Start() {
    if (VideoAdsMediation* ads = VideoAdsService::Get()) {
        ads->LoadBanner(bannerSize, bannerPosition);
        ads->HideBanner();
    }
    UIPopupContainer::OpenPopupListeners().Subscribe({this, &BannerSettingOnHierarchy::OnPopupOpened});
    UIPopupContainer::ClosePopupListeners().Subscribe({this, &BannerSettingOnHierarchy::OnPopupClosed});
    listening = true;
    if (showLogger) engine::Logger::Info("Banner Popup Listeners ", listening);
}

void BannerSettingOnHierarchy::OnDestroy() {
    // The flag is set only after both subscriptions, so a component destroyed before its Start has
    // nothing to remove.
    if (!listening) return;
    UIPopupContainer::OpenPopupListeners().Unsubscribe({this, &BannerSettingOnHierarchy::OnPopupOpened});
    UIPopupContainer::ClosePopupListeners().Unsubscribe({this, &BannerSettingOnHierarchy::OnPopupClosed});
    listening = false;
}

void BannerSettingOnHierarchy::OnPopupOpened(UIPopup* /*popup*/) {
    VisibleBanner(false);
}

void BannerSettingOnHierarchy::OnPopupClosed(UIPopup* top) {
    VisibleBanner(false);
    // A null top is not enough when popups is set: the container must also report nothing open.
    if (!top && (!popups || !popups->IsPopupOpen())) onNoPopupOpen.Invoke();
}

// Hidden in every case: this game shows no banner ads.
void BannerSettingOnHierarchy::VisibleBanner(bool visible) {
    if (showLogger) engine::Logger::Info("VisibleBanner ", visible);
    if (VideoAdsMediation* ads = VideoAdsService::Get()) ads->HideBanner();
}
