/*
 * Holds a string in memory and gives access to it through IVariable; nothing in the class writes
 * it to storage.
 */
#pragma once
// An in-memory string. Asset file: {"type": "StringVariableSO", "stringVariable": ""}
#include <string>

#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class StringVariableSO : public ExtendedSharedAsset, public IVariable<std::string> {
public:
    static constexpr const char* TYPE_NAME = "StringVariableSO";

    std::string stringVariable;

    // Returns a copy, so changing the result leaves the asset as it was.
    std::string GetValue() const override { return stringVariable; }
    void SetValue(std::string value) override { stringVariable = std::move(value); }

    void Configure(const nlohmann::ordered_json& config) override;
};
