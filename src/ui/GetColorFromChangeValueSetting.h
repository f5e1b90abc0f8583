/*
 * Offers the current theme's colour through IVariable, so readers need not know the theme index.
 * The class sends no notice of its own when the colour changes; GetValue returns whatever the last
 * index selected.
 */
#pragma once
// A themed colour: one colour per theme index, switched on the theme channel.
// Asset file: {"type": "GetColorFromChangeValueSetting", "colors": ["#F6F7FB", "#12141A"]}
#include <vector>

#include "engine/core/Math.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IGameEvent.h"
#include "shared/ISaveAndLoadData.h"
#include "shared/IVariable.h"

class GetColorFromChangeValueSetting : public ExtendedSharedAsset, public IVariable<engine::Color> {
public:
    static constexpr const char* TYPE_NAME = "GetColorFromChangeValueSetting";

    // The position in the list is the theme index.
    std::vector<engine::Color> colors;
    bool displayLogger = false;
    engine::Color currentColor;
    // Neither this pointer nor the next is owned; the class does not delete them.
    ISaveAndLoadData<int>* currentValueSetting = nullptr;
    IGameEvent<int>* evtThemeIndexChange = nullptr;

    void Configure(const nlohmann::ordered_json& config) override;
    void StartScreen() override;
    void OnDestroy() override;

    engine::Color GetValue() const override { return currentColor; }
    // Ignores the value, since the colour follows the theme index alone.
    void SetValue(engine::Color) override {}

    void OnThemeIndexChange(int index);
    bool IsStarted() const { return started; }

private:
    bool started = false;
};
