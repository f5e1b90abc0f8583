/*
 * Holds a float array that callers read and replace as a whole, without saving it or notifying
 * anyone.
 */
#pragma once
// An in-memory float array. Asset file: {"type": "FloatContainerSO", "container": [0.5, 1.0]}
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class FloatContainerSO : public ExtendedSharedAsset, public IVariable<std::vector<float>> {
public:
    static constexpr const char* TYPE_NAME = "FloatContainerSO";

    std::vector<float> container;

    // Returns a copy: to change one element, edit the copy and pass it to SetValue.
    std::vector<float> GetValue() const override { return container; }
    void SetValue(std::vector<float> value) override { container = std::move(value); }

    void Configure(const nlohmann::ordered_json& config) override;
};
