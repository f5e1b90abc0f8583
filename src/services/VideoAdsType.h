#pragma once
// The kind of an ad placement (stored as its int in placement data).
enum class VideoAdsType : int {
    Interstitial_Normal = 0,
    Interstitial_Get_Bonus = 1,
    Reward_Video_Normal = 2,
    Reward_Video_Get_Bonus = 3
};
