#include "ui/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"
#include "ui/StringLocalizedVariable.h"

void LocalizedText::Start() {
    if (!evtLanguageIndexChange)
        evtLanguageIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    if (evtLanguageIndexChange) {
        // After the raise: the language is stored and the word table answers in it.
        evtLanguageIndexChange->UnsubscribeAfterRaise({this, &LocalizedText::OnLanguageIndexChange});
        evtLanguageIndexChange->SubscribeAfterRaise({this, &LocalizedText::OnLanguageIndexChange});
        subscribed = true;
        assetGeneration = SharedAssetLibrary::Instance().Generation();
    }
    // A label must not stay blank, nor in the old language, for its first frame.
    OnLanguageIndexChange(0);
}

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::OnDestroy() {
    if (subscribed && evtLanguageIndexChange &&
        assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtLanguageIndexChange->UnsubscribeAfterRaise({this, &LocalizedText::OnLanguageIndexChange});
    subscribed = false;
}

// A localized holder switches on its own a fixed step later; the label brings
// it up to date first so that it shows the new language in this very frame.
void LocalizedText::OnLanguageIndexChange(int) {
    // An inactive label refreshes when it turns on.
    if (!IsActiveAndEnabled()) return;
    if (auto* localized = dynamic_cast<StringLocalizedVariable*>(localizedVariable)) {
        localized->RefreshNow();
    } else if (localizedVariable) {
        // A text made from localized holders (a date, "Killer · Hard") reads
        // them before they switch; it is made again once they have.
        StopRoutine(pendingRefresh);
        pendingRefresh = StartRoutine(RefreshAfterHoldersSwitched());
    }
    Refresh();
}

engine::Routine LocalizedText::RefreshAfterHoldersSwitched() {
    co_await engine::NextFixedStep{};
    co_await engine::EndOfFrame{};
    pendingRefresh = 0;
    Refresh();
}

void LocalizedText::Refresh() {
    if (!textInfo) textInfo = Object().GetComponent<engine::Label>();
    if (!textInfo || !localizedVariable) return;
    std::string value = localizedVariable->GetValue();
    if (format.empty()) {
        textInfo->SetText(std::move(value));
        return;
    }
    std::string text = format;
    if (auto at = text.find("{}"); at != std::string::npos) text.replace(at, 2, value);
    textInfo->SetText(std::move(text));
}
