/*
 * Asks the ad service on each read, so no answer is cached here.
 */
#include "services/NoInternetConnect.h"

#include "services/VideoAdsMediation.h"
#include "services/VideoAdsService.h"

bool NoInternetConnect::GetValue() const {
    const VideoAdsMediation* ads = VideoAdsService::Get();
    return !ads || !ads->HasNetwork();
}
