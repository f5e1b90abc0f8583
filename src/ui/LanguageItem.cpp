/*
 * Drives a list row that marks itself when it holds the chosen language. Initialize looks up the
 * stored index and the change event and subscribes; Setup fills the row from its data. A tap saves
 * the new index and raises the event, and the handler in a subscribed row then sets or clears its
 * own highlight.
 */
#include "ui/LanguageItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"

void LanguageItem::LoadComponents() {
    if (!evtLanguageIndexChange)
        evtLanguageIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    if (!currentLanguageIndex)
        currentLanguageIndex = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
            ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    assetGeneration = SharedAssetLibrary::Instance().Generation();
}

void LanguageItem::Initialize(const std::any&) {
    LoadComponents();
    if (!evtLanguageIndexChange) return;
    // Dropping the handler first keeps a repeated Initialize from leaving two subscriptions.
    evtLanguageIndexChange->Unsubscribe({this, &LanguageItem::OnLanguageIndexChange});
    evtLanguageIndexChange->Subscribe({this, &LanguageItem::OnLanguageIndexChange});
}

void LanguageItem::OnDestroy() {
    // A different generation means the event was looked up among earlier assets, so the pointer is
    // not followed then.
    if (evtLanguageIndexChange && assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtLanguageIndexChange->Unsubscribe({this, &LanguageItem::OnLanguageIndexChange});
    evtLanguageIndexChange = nullptr;
}

void LanguageItem::Setup(const std::any& dataObject, bool) {
    // The pointer form of any_cast gives null for another type instead of throwing; the row then
    // redraws its previous data.
    if (const auto* data = std::any_cast<SpriteData>(&dataObject)) dataSetting = *data;
    if (flagImage) flagImage->sprite = dataSetting.image;
    if (countryNameText) countryNameText->text = dataSetting.description;
    VisibleHighLight(currentLanguageIndex && dataSetting.Id == currentLanguageIndex->GetValue());
}

void LanguageItem::VisibleHighLight(bool visible) {
    highlighted = visible;
    if (checkObj) checkObj->SetActive(visible);
    // Applies the colour now rather than at the next LateUpdate.
    LateUpdate(0.0f);
}

void LanguageItem::LateUpdate(float) {
    IVariable<engine::Color>* holder = highlighted ? colorTextSelected : colorTextNormal;
    if (countryNameText && holder) countryNameText->color = holder->GetValue();
}

void LanguageItem::OnChangeLanguageClicked() {
    if (!currentLanguageIndex || dataSetting.Id == currentLanguageIndex->GetValue()) return;
    // Saved before raising, so a listener that reads the stored index already gets the new one.
    currentLanguageIndex->Save(dataSetting.Id);
    if (evtLanguageIndexChange) evtLanguageIndexChange->Raise(dataSetting.Id);
}

void LanguageItem::OnLanguageIndexChange(int index) {
    VisibleHighLight(index == dataSetting.Id);
}
