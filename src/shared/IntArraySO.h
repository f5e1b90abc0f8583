/*
 * Holds an int array that callers read and replace as a whole, without saving it or notifying
 * anyone.
 */
#pragma once
// An in-memory int array. Asset file: {"type": "IntArraySO", "intArray": [1, 2]}
#include <vector>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class IntArraySO : public ExtendedSharedAsset, public IVariable<std::vector<int>> {
public:
    static constexpr const char* TYPE_NAME = "IntArraySO";

    std::vector<int> intArray;

    // Returns a copy, so changes to it reach the holder only through SetValue.
    std::vector<int> GetValue() const override { return intArray; }
    void SetValue(std::vector<int> value) override { intArray = std::move(value); }

    void Configure(const nlohmann::ordered_json& config) override;
};
