#include "services/ServicesSharedAssets.h"

#include "services/VideoAdsSetting.h"
#include "shared/SharedAssetFactory.h"

void ServicesSharedAssets::Register(SharedAssetFactory& factory) {
    if (!factory.IsRegistered(VideoAdsSetting::TYPE_NAME))
        factory.Register<VideoAdsSetting>(VideoAdsSetting::TYPE_NAME);
}
