/*
 * Creates the progression interface and connects its parts: ads, the level-up and rank popups, the
 * profile and the menu header. Each step stores what it made in one ProgressionUi, and later steps
 * read it from there, so their order matters. Shared data and events come from
 * SearchDataFromResourcesFolder by path, while the caller passes in the factory, experience and
 * identity. Parts whose inputs are missing are left out, and their pointers stay unset.
 */
#include "ui/ProgressionUiBuilder.h"

#include "engine/core/SceneObject.h"
#include "progression/BenefitUserLevelUpDataContainerSO.h"
#include "progression/MyUserDataSO.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ProgressionSceneBuilder.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourcesClaim.h"
#include "progression/ResourcesPathProgression.h"
#include "progression/UnlockedDataContainer.h"
#include "services/BannerSettingOnHierarchy.h"
#include "services/NoInternetConnect.h"
#include "services/VideoAdsAvailable.h"
#include "services/VideoAdsInitializedStartGame.h"
#include "services/VideoAdsLocalMediation.h"
#include "services/VideoAdsService.h"
#include "services/VideoAdsSetting.h"
#include "shared/BoolVariable.h"
#include "shared/GameEventIntDataTypeSO.h"
#include "shared/IntVariableSO.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/BenefitsPopup.h"
#include "ui/LevelUpFlow.h"
#include "ui/LevelUpPopup.h"
#include "ui/PlayerIdentityHeader.h"
#include "ui/ProfilePopup.h"
#include "ui/RankUpPopup.h"
#include "ui/RewardPopup.h"
#include "ui/RewardedVideoOffer.h"
#include "ui/VideoAdsHouseCard.h"
#include "util/SearchStringValueInRangeIntSO.h"

using Paths = ResourcesPathProgression;

// Ads come first because the level-up popup takes the offer and the interstitial placement from
// them. The profile comes last because it links to the benefits popup. Without a factory that
// popup is not built, and the links to it stay empty.
ProgressionUi ProgressionUiBuilder::Build(engine::SceneObject& root, const NavigationRefs& nav,
                                          const ProgressionObjects& objects, engine::SceneObject* menu) {
    ProgressionUi made;
    BuildAds(root, nav, made);
    if (objects.factory) BuildLevelPopups(root, nav, objects, made);
    BuildProfile(nav, objects, menu, made);
    return made;
}

void ProgressionUiBuilder::BuildAds(engine::SceneObject& root, const NavigationRefs& nav,
                                    ProgressionUi& made) {
    engine::SceneObject& object = root.AddChild("ads");
    made.ads = &object.AddComponent<VideoAdsLocalMediation>();
    // Makes this instance the one that VideoAdsService works with.
    VideoAdsService::Set(made.ads);
    made.houseCard = &VideoAdsHouseCard::Build(nav);
    // The presenter outlives this call, while made refers to a local of Build. It therefore
    // captures a copy of the card pointer and not made itself.
    VideoAdsHouseCard* card = made.houseCard;
    made.ads->presenter = [card](bool rewarded, std::function<void(bool)> finished) {
        card->Present(rewarded, std::move(finished));
    };
    auto* bonus = SearchDataFromResourcesFolder::Get<VideoAdsSetting>(Paths::VIDEO_ADS_BONUS_REWARD);
    made.bonusInterstitial =
        SearchDataFromResourcesFolder::Get<VideoAdsSetting>(Paths::VIDEO_ADS_BONUS_INTERSTITIAL);
    auto& start = object.AddComponent<VideoAdsInitializedStartGame>();
    start.videoAdsSettings = {bonus};
    if (made.bonusInterstitial) start.videoAdsSettings.push_back(made.bonusInterstitial);
    object.AddComponent<BannerSettingOnHierarchy>().popups = nav.popups;
    made.offer = &RewardedVideoOffer::Build(
        object, nav, bonus,
        SearchDataFromResourcesFolder::Get<NoInternetConnect>(Paths::NO_INTERNET_CONNECT));
}

// Needs objects.factory, which is used here without a check; Build calls this just when it is set.
// The experience may be null.
void ProgressionUiBuilder::BuildLevelPopups(engine::SceneObject& root, const NavigationRefs& nav,
                                            const ProgressionObjects& objects, ProgressionUi& made) {
    auto* tiers =
        SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(Paths::BENEFIT_CONTAINER);
    made.reward = &RewardPopup::Build(nav, *objects.factory);
    made.levelUp = &LevelUpPopup::Build(nav, *objects.factory);
    made.levelUp->searchUnlockedDataInfo =
        SearchDataFromResourcesFolder::Get<UnlockedDataContainer>(Paths::UNLOCKED_DATA_CONTAINER);
    made.levelUp->searchBenefitData = tiers;
    made.rankUp = &RankUpPopup::Build(nav);
    // Without the tier container there is no benefits popup, and the rank-up popup gets no link to
    // it.
    if (tiers)
        made.benefits = &BenefitsPopup::Build(
            nav, *tiers, objects.experience ? objects.experience->resourceValue : nullptr,
            SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(Paths::EVT_LEVEL_UP),
            SearchDataFromResourcesFolder::Get<SearchStringValueInRangeIntSO>(Paths::SEARCH_BENEFITS_TIP));
    if (BenefitsPopup* benefits = made.benefits) made.rankUp->onOpenBenefits = [benefits] { benefits->Open(); };

    engine::SceneObject& flows = root.AddChild("reward_flows");
    // This claim is shared: the level-up popup and the flow must point to the same object. The
    // bonus claim below goes to the popup alone.
    auto& levelClaim = flows.AddChild("level_up_claim").AddComponent<ResourcesClaim>();
    levelClaim.resourceFactory = objects.factory;
    made.levelUp->claim = &levelClaim;
    auto& bonusClaim = flows.AddChild("level_up_bonus_claim").AddComponent<ResourcesClaim>();
    bonusClaim.resourceFactory = objects.factory;
    made.levelUp->bonusClaim = &bonusClaim;
    made.levelUp->offer = made.offer;
    made.levelUp->bonusPlacement = made.bonusInterstitial;
    made.levelUp->bonusAvailable =
        SearchDataFromResourcesFolder::Get<VideoAdsAvailable>(Paths::VIDEO_ADS_INTERSTITIAL_AVAILABLE);
    made.levelUpFlow = &flows.AddComponent<LevelUpFlow>();
    made.levelUpFlow->level = objects.experience;
    made.levelUpFlow->evtLevelUp =
        SearchDataFromResourcesFolder::Get<GameEventIntDataTypeSO>(Paths::EVT_LEVEL_UP);
    made.levelUpFlow->totalLevelUpAmount =
        SearchDataFromResourcesFolder::Get<IntVariableSO>(Paths::TOTAL_LEVEL_UP_AMOUNT);
    made.levelUpFlow->unlockedNewTitle =
        SearchDataFromResourcesFolder::Get<BoolVariable>(Paths::UNLOCKED_NEW_TITLE);
    made.levelUpFlow->levelUpPopup = made.levelUp;
    made.levelUpFlow->rankUpPopup = made.rankUp;
    made.levelUpFlow->claim = &levelClaim;
    made.levelUpFlow->popups = nav.popups;
    // Called last, when the event, the popups and the claim are all in place, so that a level-up
    // cannot reach a half-wired flow.
    made.levelUpFlow->Listen();
}

// Without an identity neither profile nor header is made; without a menu the profile is still
// built, but no header.
void ProgressionUiBuilder::BuildProfile(const NavigationRefs& nav, const ProgressionObjects& objects,
                                        engine::SceneObject* menu, ProgressionUi& made) {
    if (!objects.identity) return;
    auto* tiers =
        SearchDataFromResourcesFolder::Get<BenefitUserLevelUpDataContainerSO>(Paths::BENEFIT_CONTAINER);
    made.profile = &ProfilePopup::Build(nav, *objects.identity, objects.experience, tiers);
    BenefitsPopup* benefits = made.benefits;
    // Stays empty when there is no benefits popup. Both receivers allow for that: the profile
    // tests it at the tap, and the header makes no level button.
    std::function<void()> openBenefits;
    if (benefits) openBenefits = [benefits] { benefits->Open(); };
    made.profile->onOpenBenefits = openBenefits;
    if (!menu) return;
    // Copied out for the same reason as the card pointer in BuildAds: the tap callback must not
    // hold on to made.
    ProfilePopup* profile = made.profile;
    made.header = &PlayerIdentityHeader::Build(*menu, *objects.identity, objects.experience,
                                               [profile] { profile->Open(); }, openBenefits);
}
