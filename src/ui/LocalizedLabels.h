#pragma once
// Puts the text of a word-table key into a label, inside an optional format
// ("Lv.4 - {}"), and keeps it there across language changes. Calling it
// again on the same label switches the key.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

class LocalizedLabels {
public:
    static void Show(engine::Label& label, std::string_view key, std::string format = "");
    // The texts of the keys in the current language, one a line; keys with
    // no text are left out.
    static std::string Lines(const std::vector<std::string>& keys);
};
