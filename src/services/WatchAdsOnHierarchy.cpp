/*
 * Passes a watch request to the assigned placement, with a callback that raises the scene hook;
 * without a placement nothing happens.
 */
#include "services/WatchAdsOnHierarchy.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "services/VideoAdsSetting.h"

void WatchAdsOnHierarchy::WatchVideo() {
    if (showLogger) engine::Logger::Info("Watch Video Ads : ", Object().Name());
    if (!videoAdsSetting) return;
    videoAdsSetting->WatchVideo([this] { onShowVideoSuccessExtend.Invoke(); });
}
