#pragma once
// A localized text with numbers in it, such as "Mistakes {0}/{1}": the word
// table holds the pattern, so each language puts the numbers where its
// grammar wants them. Offered as a string holder, so a LocalizedText shows it
// and re-reads it after a language change.
#include <string>
#include <vector>

#include "shared/IVariable.h"

class LocalizedPatternVariable : public IVariable<std::string> {
public:
    // The pattern in the current language (usually a localized string).
    IVariable<std::string>* pattern = nullptr;
    // {0} stands for the first, {1} for the second and so on.
    std::vector<std::string> arguments;

    std::string GetValue() const override;
    void SetValue(std::string) override {}

    // The pattern with every {i} replaced; a placeholder without an argument
    // stays as it is, so a slip in a translation shows rather than crashes.
    static std::string Fill(std::string text, const std::vector<std::string>& values);
};
