#pragma once
// Localized strings by key, made on first use. Screens built in code need one
// holder per text; declaring a data file for each would only repeat its key.
// Each lives in the shared-asset library under "Localization/strings/<key>".
#include <string>
#include <string_view>

#include "shared/IVariable.h"

class StringLocalizedVariable;

class LocalizedStrings {
public:
    static constexpr const char* PATH_PREFIX = "Localization/strings/";

    // The holder of the key, woken and filled with the current language's text.
    static StringLocalizedVariable& Get(std::string_view key);
    // The key's text in the current language, "" when it is not in the table.
    static std::string Text(std::string_view key);
};
