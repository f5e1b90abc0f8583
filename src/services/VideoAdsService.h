#pragma once
// The one ad-mediation service of the run, installed by the composition root
// (the local service by default). Game code asks for it here:
//   if (VideoAdsMediation* ads = VideoAdsService::Get()) ads->IsRewardedVideoAvailable();
class VideoAdsMediation;

class VideoAdsService {
public:
    static VideoAdsMediation* Get() { return current; }
    static void Set(VideoAdsMediation* service) { current = service; }

private:
    static inline VideoAdsMediation* current = nullptr;
};
