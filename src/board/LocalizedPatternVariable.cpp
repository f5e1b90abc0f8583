/*
 * Fills the pattern anew on each read, so a changed pattern or argument shows at the next
 * GetValue; a null pattern gives an empty text.
 */
#include "board/LocalizedPatternVariable.h"

std::string LocalizedPatternVariable::GetValue() const {
    return pattern ? Fill(pattern->GetValue(), arguments) : std::string();
}

std::string LocalizedPatternVariable::Fill(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder cannot loop forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + values[i].size()))
            text.replace(at, placeholder.size(), values[i]);
    }
    return text;
}
