/*
 * Keeps one int in memory and gives the same number to value readers and condition checks.
 */
#pragma once
// An in-memory int. Asset file: {"type": "IntVariableSO", "intVariable": 0, "displayLogger": false}
#include "shared/ExtendedSharedAsset.h"
#include "shared/IIntCondition.h"
#include "shared/IVariable.h"

class IntVariableSO : public ExtendedSharedAsset, public IVariable<int>, public IIntCondition {
public:
    static constexpr const char* TYPE_NAME = "IntVariableSO";

    int intVariable = 0;
    bool displayLogger = false;

    int GetValue() const override { return intVariable; }
    void SetValue(int value) override;
    // Adds directly instead of through SetValue, so the change is not logged. The sum must stay
    // within the int limits.
    void UpdateAmount(int amount) { intVariable += amount; }
    int IntValueCondtion() const override { return intVariable; }

    void Configure(const nlohmann::ordered_json& config) override;
};
