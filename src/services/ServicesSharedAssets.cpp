/*
 * Registers three asset types with the factory under their TYPE_NAME, the name an asset file gives
 * as its type. Each is looked up first, so a second call leaves the existing registration in
 * place.
 */
#include "services/ServicesSharedAssets.h"

#include "services/NoInternetConnect.h"
#include "services/VideoAdsAvailable.h"
#include "services/VideoAdsSetting.h"
#include "shared/SharedAssetFactory.h"

void ServicesSharedAssets::Register(SharedAssetFactory& factory) {
    if (!factory.IsRegistered(VideoAdsSetting::TYPE_NAME))
        factory.Register<VideoAdsSetting>(VideoAdsSetting::TYPE_NAME);
    if (!factory.IsRegistered(VideoAdsAvailable::TYPE_NAME))
        factory.Register<VideoAdsAvailable>(VideoAdsAvailable::TYPE_NAME);
    if (!factory.IsRegistered(NoInternetConnect::TYPE_NAME))
        factory.Register<NoInternetConnect>(NoInternetConnect::TYPE_NAME);
}
