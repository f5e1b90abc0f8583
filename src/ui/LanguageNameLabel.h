#pragma once
// Shows the chosen language's own name (the settings' language row).
#include "engine/core/Component.h"
#include "shared/ISaveAndLoadData.h"
#include "ui/LanguageList.h"

namespace engine {
class Label;
}

class LanguageNameLabel : public engine::Component {
public:
    ISaveAndLoadData<int>* currentLanguageIndex = nullptr;
    const LanguageList* languages = nullptr;
    engine::Label* label = nullptr;

    void LateUpdate(float deltaTime) override;
};
