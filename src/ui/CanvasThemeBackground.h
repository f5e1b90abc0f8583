#pragma once
// Keeps the canvas's clear colour (what shows under the safe-area insets) on
// the theme's background.
#include "engine/core/Component.h"

class CanvasThemeBackground : public engine::Component {
public:
    void LateUpdate(float deltaTime) override;
};
