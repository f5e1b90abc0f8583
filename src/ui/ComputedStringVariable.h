#pragma once
// A text made by code from other texts (a month name and a year, a date):
// offered as a string holder so a LocalizedText shows it and makes it again
// after a language change.
#include <functional>
#include <string>

#include "shared/IVariable.h"

class ComputedStringVariable : public IVariable<std::string> {
public:
    std::function<std::string()> compute;

    std::string GetValue() const override { return compute ? compute() : std::string(); }
    void SetValue(std::string) override {}
};
