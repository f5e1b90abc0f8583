#pragma once
// An in-memory bool that takes valueDefaultStartGame on the first frame.
// Asset file: {"type": "BoolVariable", "isActive": false, "valueDefaultStartGame": false,
//              "description": "...", "displayLogger": false}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IBoolCondition.h"
#include "shared/IVariable.h"

class BoolVariable : public ExtendedSharedAsset, public IVariable<bool>, public IBoolCondition {
public:
    static constexpr const char* TYPE_NAME = "BoolVariable";

    bool isActive = false;
    std::string description;
    bool displayLogger = false;
    bool valueDefaultStartGame = false;

    void StartScreen() override { isActive = valueDefaultStartGame; }

    bool GetValue() const override { return isActive; }
    // Logs the value before the change (description, "--", old value) in orange.
    void SetValue(bool value) override;
    bool BoolValueCondtion() const override { return isActive; }

    void Configure(const nlohmann::ordered_json& config) override;
};
