#pragma once
// A persisted string. Asset file:
//   {"type": "StringVariableSaveAndLoadData", "keyPrefix": "...", "valueDefault": "", "displayLogger": false}
#include <string>

#include "shared/PersistedVariable.h"

class StringVariableSaveAndLoadData : public PersistedVariable<std::string> {
public:
    static constexpr const char* TYPE_NAME = "StringVariableSaveAndLoadData";

    using PersistedVariable::Save;
    void Save(std::string newValue) override;
    void Load() override;
};
