/*
 * Builds a row of the difficulty list, fills it for one difficulty and starts a game when it is
 * tapped. BuildRow creates the widgets and looks up the shared assets; Setup then ties them to an
 * entry, loads its saved first-play flag and arms the button. A tap disarms the button, goes
 * through the ad step and raises the difficulty's event with the payload.
 */
#include "play/ChooseDifficultyIndexItem.h"

#include "engine/core/Logger.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "play/PlayPayload.h"
#include "progression/ResourceDataContainerSO.h"
#include "puzzle/ClassicModeDiffcultData.h"
#include "services/VideoAdsSetting.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "shared/SaveAndLoadData.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

void ChooseDifficultyIndexItem::Setup(const std::any& dataObject, bool /*isExpanded*/) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong type
    // and a null difficulty both end in the error branch. That branch leaves the widgets and any
    // earlier binding as they were.
    auto* const* data = std::any_cast<ClassicModeDiffcultData*>(&dataObject);
    dataSetting = data ? *data : nullptr;
    if (!dataSetting) {
        engine::Logger::Error(
            "[ChooseDifficultyIndexItem] A list entry without its difficulty; it stays idle.");
        return;
    }
    if (gameModeText) gameModeText->SetText(dataSetting->LocalizedName());
    // A difficulty without a reward hides the icon and blanks the amount, so a row set up again
    // shows nothing of its previous entry.
    const ResourceData* reward =
        resourcesClaimWinGame ? resourcesClaimWinGame->At(dataSetting->diffcultIndex) : nullptr;
    if (resourceItem.icon) {
        resourceItem.icon->Object().SetActive(reward != nullptr);
        if (reward) resourceItem.icon->sprite = ResourceIcon(static_cast<int>(reward->resourceId));
    }
    if (resourceItem.amount)
        resourceItem.amount->SetText(reward ? StringUtility::CreateStringWithParams("+", reward->amount)
                                            : "");
    LoadFirstPlayTime();
    // The divider separates entries, so the last one goes without: of 4 entries, 0 to 2 show it
    // and 3 does not. Without a handler it is shown.
    if (line) line->SetActive(!handler || Index < handler->DataCount() - 1);
    if (buttonClicked) {
        // Clearing first keeps a repeated Setup from stacking bindings, which would start several
        // games on one tap.
        buttonClicked->onClick.Clear();
        buttonClicked->onClick.Bind([this] { ChooseDifficultyClicked(); });
    }
}

void ChooseDifficultyIndexItem::LoadFirstPlayTime() {
    // The key contains the difficulty index, so each difficulty remembers its first choice
    // separately. Despite its name, firstTime is true once that choice has been made; with nothing
    // saved it is false.
    keySaveFirstPlayTime =
        StringUtility::CreateStringWithParams(FIRST_PLAY_TIME, "_", dataSetting->diffcultIndex);
    firstTime = SaveAndLoadData::GetBool(keySaveFirstPlayTime, false);
}

void ChooseDifficultyIndexItem::ChooseDifficultyClicked() {
    // A binding from an earlier Setup can outlive a later one that failed; the tap then does
    // nothing.
    if (!dataSetting) return;
    // The next Setup binds the tap again: one entry starts one game.
    if (buttonClicked) buttonClicked->onClick.Clear();
    const std::any payload = PlayPayload{false, dataSetting->diffcultIndex, SudokuModeName::Normal}.ToAny();
    ShowAds();
    // Raised as soon as ShowAds returns; no result of the ad is checked here.
    if (dataSetting->evtPlaySudokuGame) dataSetting->evtPlaySudokuGame->Raise(payload);
}

// Needs the flag and key from LoadFirstPlayTime. The first choice only sets the flag, in memory
// and in the save, and shows no ad; later choices ask for the video.
void ChooseDifficultyIndexItem::ShowAds() {
    if (firstTime) {
        if (watchVideoAds) watchVideoAds->WatchVideo(nullptr);
        return;
    }
    firstTime = true;
    SaveAndLoadData::SetBool(keySaveFirstPlayTime, true);
}

// Any identifier other than 1 and 2, 0 included, gets the star.
const char* ChooseDifficultyIndexItem::ResourceIcon(int resourceId) {
    switch (resourceId) {
        case 1:
            return "Icons/bulb.svg";
        case 2:
            return "Icons/heart.svg";
        default:
            return "Icons/star.svg";
    }
}

ScrollObject& ChooseDifficultyIndexItem::BuildRow(engine::SceneObject& object) {
    auto& item = object.AddComponent<ChooseDifficultyIndexItem>();
    // The row's own width counts if it is set, else one derived from the popup. The children are
    // placed from it: at width 800 the name spans 36 to 576, the icon 588 to 636 and the amount
    // 648 to 764, which leaves the same margin of 36 on the right.
    const float width =
        object.Layout().sizeDelta.x > 0.0f ? object.Layout().sizeDelta.x : UiKit::POPUP_WIDTH - 96.0f;
    item.buttonClicked = &object.AddComponent<engine::Button>();
    UiKit::Panel(object, ThemeColors::SURFACE, 24.0f);
    engine::SceneObject& name = UiKit::Child(object, "name", 36.0f, 0.0f, width - 260.0f, UiKit::ROW_HEIGHT);
    item.gameModeText = &UiKit::PlainText(name, "", UiKit::BODY, true, ThemeColors::TEXT);
    item.gameModeText->horizontal = engine::HorizontalAlign::Left;
    engine::SceneObject& icon = UiKit::Child(object, "reward_icon", width - 212.0f, 46.0f, 48.0f, 48.0f);
    item.resourceItem.icon = &UiKit::Icon(icon, "Icons/star.svg", ThemeColors::ACCENT);
    engine::SceneObject& amount =
        UiKit::Child(object, "reward_amount", width - 152.0f, 0.0f, 116.0f, UiKit::ROW_HEIGHT);
    item.resourceItem.amount = &UiKit::PlainText(amount, "", UiKit::CAPTION, true, ThemeColors::ACCENT);
    item.resourceItem.amount->horizontal = engine::HorizontalAlign::Left;
    engine::SceneObject& divider =
        UiKit::Child(object, "line", 36.0f, UiKit::ROW_HEIGHT - 2.0f, width - 72.0f, 2.0f);
    UiKit::Panel(divider, ThemeColors::DIVIDER).raycastTarget = false;
    item.line = &divider;
    // Setup and ShowAds test these two pointers before use, so a row lacking them shows no reward
    // or skips the ad but still starts its game.
    item.resourcesClaimWinGame = SearchDataFromResourcesFolder::Get<ResourceDataContainerSO>(
        "SharedAsset/variables/resources/var_resources_claim_win_game");
    item.watchVideoAds = SearchDataFromResourcesFolder::Get<VideoAdsSetting>(
        "SharedAsset/variables/ads/var_video_ads_choose_difficulty");
    return item;
}
