/*
 * Binds labels to entries of the word table and joins entries into text.
 */
#include "ui/LocalizedLabels.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/StringLocalizedVariable.h"

// A label keeps one LocalizedText: a second call replaces its key and format, which is how
// LevelUpPopup::Build renames the close button.
void LocalizedLabels::Show(engine::Label& label, std::string_view key, std::string format) {
    auto* text = label.Object().GetComponent<LocalizedText>();
    if (!text) {
        text = &label.Object().AddComponent<LocalizedText>();
        text->textInfo = &label;
    }
    text->localizedVariable = &LocalizedStrings::Get(key);
    text->format = std::move(format);
    text->Refresh();
}

std::string LocalizedLabels::Lines(const std::vector<std::string>& keys) {
    std::string text;
    for (const auto& key : keys) {
        std::string line = LocalizedStrings::Text(key);
        // Skipped before the separator is added, so a key without text leaves no blank line.
        if (line.empty()) continue;
        if (!text.empty()) text += "\n";
        text += line;
    }
    return text;
}
