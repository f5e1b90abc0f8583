#include "ui/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"

namespace {
// After the localized strings: they change one fixed step after the event.
constexpr float REFRESH_DELAY = 0.02f;
}  // namespace

void LocalizedText::Start() {
    if (!evtLanguageIndexChange)
        evtLanguageIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    if (evtLanguageIndexChange) {
        evtLanguageIndexChange->Unsubscribe({this, &LocalizedText::OnLanguageIndexChange});
        evtLanguageIndexChange->Subscribe({this, &LocalizedText::OnLanguageIndexChange});
        subscribed = true;
        assetGeneration = SharedAssetLibrary::Instance().Generation();
    }
    // Right away as well: a label must not stay blank until the first wait ends.
    Refresh();
    OnLanguageIndexChange(0);
}

void LocalizedText::OnEnable() {
    Refresh();
}

void LocalizedText::OnDestroy() {
    if (subscribed && evtLanguageIndexChange &&
        assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtLanguageIndexChange->Unsubscribe({this, &LocalizedText::OnLanguageIndexChange});
    subscribed = false;
}

void LocalizedText::OnLanguageIndexChange(int) {
    // An inactive label cannot host the wait; it refreshes when it turns on.
    if (IsActiveAndEnabled()) StartRoutine(RefreshAfterDelay());
}

engine::Routine LocalizedText::RefreshAfterDelay() {
    co_await engine::WaitSeconds{REFRESH_DELAY};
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
