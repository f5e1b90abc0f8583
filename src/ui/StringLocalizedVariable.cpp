/*
 * Keeps one localized string in step with the current language. AwakeScreen finds the shared
 * assets, StartScreen subscribes and requests the first text, and a language change requests
 * another. Requests wait for a fixed step in a routine before RefreshNow looks the key up;
 * pendingRefresh holds that routine's id, or 0 when none is waiting.
 */
#include "ui/StringLocalizedVariable.h"

#include "engine/core/RoutineRunner.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"

StringLocalizedVariable::~StringLocalizedVariable() {
    StopPendingRefresh();
}

void StringLocalizedVariable::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("keyLocalized", keyLocalized);
}

void StringLocalizedVariable::AwakeScreen() {
    localizedWords = SearchDataFromResourcesFolder::Get<ISearch<std::string, std::string>>(
        ResourcesPathGame::LOCALIZED_WORDS);
    currentLanguageIndex = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
        ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    evtLanguageIndexChange =
        SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
}

void StringLocalizedVariable::StartScreen() {
    if (evtLanguageIndexChange) {
        // Removing the handler first keeps a repeated StartScreen from subscribing it twice.
        evtLanguageIndexChange->Unsubscribe({this, &StringLocalizedVariable::OnLanguageIndexChange});
        evtLanguageIndexChange->Subscribe({this, &StringLocalizedVariable::OnLanguageIndexChange});
    }
    OnLanguageIndexChange(currentLanguageIndex ? currentLanguageIndex->GetValue() : 0);
}

void StringLocalizedVariable::OnDestroy() {
    StopPendingRefresh();
    if (evtLanguageIndexChange)
        evtLanguageIndexChange->Unsubscribe({this, &StringLocalizedVariable::OnLanguageIndexChange});
    evtLanguageIndexChange = nullptr;
}

void StringLocalizedVariable::OnLanguageIndexChange(int) {
    // A newer request replaces the waiting one, so several changes before the next fixed step
    // cause a single lookup.
    StopPendingRefresh();
    pendingRefresh = engine::RoutineRunner::Start(RefreshAfterFixedStep());
}

engine::Routine StringLocalizedVariable::RefreshAfterFixedStep() {
    co_await engine::NextFixedStep{};
    // Cleared before the lookup because the wait is over; a later stop must not use this routine's
    // id.
    pendingRefresh = 0;
    RefreshNow();
}

void StringLocalizedVariable::RefreshNow() {
    if (!localizedWords) return;
    std::string text = localizedWords->Search(keyLocalized);
    if (!text.empty()) stringLocalized = std::move(text);
}

void StringLocalizedVariable::StopPendingRefresh() {
    if (pendingRefresh) engine::RoutineRunner::Stop(pendingRefresh);
    pendingRefresh = 0;
}
