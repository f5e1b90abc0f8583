/*
 * Turns a JSON text into the list of languages and serves it as rows and as names looked up by Id.
 * Load reads the resource and hands its text to LoadFromText, which replaces the whole list. Until
 * one of them has run the list is empty.
 */
#include "ui/LanguageList.h"

#include <nlohmann/json.hpp>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"

void LanguageList::Load() {
    auto text = engine::Services::Assets().LoadText(RESOURCE_PATH);
    if (!text)
        engine::Logger::Error("[LanguageList] ", RESOURCE_PATH, " not found; only English is offered.");
    LoadFromText(text.value_or(""));
}

void LanguageList::LoadFromText(const std::string& json) {
    languages.clear();
    // With exceptions off, malformed text gives a discarded value, for which is_object is false,
    // so it ends in the fallback below.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_object() && document.contains("languages") && document["languages"].is_array()) {
        for (const auto& entry : document["languages"]) {
            // One bad entry costs only itself: an Id of 2.5 or "2" is not an integer and is
            // skipped, while a missing image is accepted.
            if (!entry.is_object() || !entry.contains("Id") || !entry["Id"].is_number_integer() ||
                !entry.contains("description") || !entry["description"].is_string()) {
                engine::Logger::Warning("[LanguageList] an entry without Id or description is skipped");
                continue;
            }
            SpriteData language;
            language.Id = entry["Id"].get<int>();
            language.description = entry["description"].get<std::string>();
            if (entry.contains("image") && entry["image"].is_string())
                language.image = entry["image"].get<std::string>();
            languages.push_back(std::move(language));
        }
    } else if (!json.empty()) {
        engine::Logger::Error("[LanguageList] ", RESOURCE_PATH,
                              " is not a language list; only English is offered.");
    }
    // Also reached when the array is empty or all its entries were skipped.
    if (languages.empty()) languages.push_back({"", "English", 0});
}

std::vector<std::any> LanguageList::GetItems() {
    std::vector<std::any> items;
    for (const SpriteData& language : languages) items.emplace_back(language);
    return items;
}

// With duplicate Ids the first entry wins; before loading, the result is an empty string.
std::string LanguageList::NameOf(int id) const {
    for (const SpriteData& language : languages)
        if (language.Id == id) return language.description;
    return languages.empty() ? std::string() : languages.front().description;
}
