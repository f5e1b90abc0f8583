#pragma once
// One localized text offered as a string holder. It keeps its last non-empty
// text, so a key missing from a language never blanks a label.
#include <string>

#include "engine/core/Routine.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"
#include "util/ISearch.h"

class StringLocalizedVariable : public ExtendedSharedAsset, public IVariable<std::string> {
public:
    static constexpr const char* TYPE_NAME = "StringLocalizedVariable";

    std::string keyLocalized;
    std::string stringLocalized;
    ISearch<std::string, std::string>* localizedWords = nullptr;
    ISaveAndLoadData<int>* currentLanguageIndex = nullptr;
    IGameEvent<int>* evtLanguageIndexChange = nullptr;

    ~StringLocalizedVariable() override;

    void Configure(const nlohmann::ordered_json& config) override;
    void AwakeScreen() override;
    void StartScreen() override;
    void OnDestroy() override;

    std::string GetValue() const override { return stringLocalized; }
    void SetValue(std::string) override {}

    void OnLanguageIndexChange(int index);
    // The text of the current language now, without the fixed-step wait.
    void RefreshNow();

private:
    engine::Routine RefreshAfterFixedStep();
    void StopPendingRefresh();
    engine::RoutineId pendingRefresh = 0;
};
