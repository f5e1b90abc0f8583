#pragma once
// Keeps a label on a string holder (usually a localized string) and re-reads
// it after every language change and whenever the label turns on.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"

namespace engine {
class Label;
}

class LocalizedText : public engine::Component {
public:
    IVariable<std::string>* localizedVariable = nullptr;
    engine::Label* textInfo = nullptr;
    IGameEvent<int>* evtLanguageIndexChange = nullptr;
    // Optional text around the holder's value ("{}" stands for it), e.g. "{} 1/3".
    std::string format;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnLanguageIndexChange(int index);
    void Refresh();

private:
    engine::Routine RefreshAfterHoldersSwitched();

    engine::RoutineId pendingRefresh = 0;
    bool subscribed = false;
    // The channel belongs to the asset library; after it was released the
    // pointer is stale and must not be touched.
    std::uint64_t assetGeneration = 0;
};
