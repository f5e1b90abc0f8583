#pragma once
// A scene trigger: WatchVideo() watches the placement and raises
// onShowVideoSuccessExtend when the watch succeeded.
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

class VideoAdsSetting;

class WatchAdsOnHierarchy : public engine::Component {
public:
    bool showLogger = false;
    VideoAdsSetting* videoAdsSetting = nullptr;
    engine::SceneHook<> onShowVideoSuccessExtend;

    void WatchVideo();
};
