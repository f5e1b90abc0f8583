#pragma once
// Re-applies a themed colour to the graphic of its object after every theme
// change, and whenever the object turns on.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shared/IGameEvent.h"
#include "shared/IVariable.h"

namespace engine {
class Graphic;
}

class UIGraphicChangeColorFromTheme : public engine::Component {
public:
    bool changeColorImmediatelyObjectDeActive = false;
    bool useAlphaOfGraphic = false;
    IVariable<engine::Color>* getColorFromTheme = nullptr;
    IGameEvent<int>* evtThemeIndexChange = nullptr;
    engine::Graphic* graphic = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnThemeIndexChange(int index);
    void Refresh();

private:
    void Subscribe();
    bool started = false;
    std::uint64_t assetGeneration = 0;
};
