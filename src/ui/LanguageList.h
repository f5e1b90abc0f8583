#pragma once
// The languages the player can choose, read from Localization/languages.json.
// A broken file gives English alone, so the list is never empty.
#include <any>
#include <string>
#include <vector>

#include "ui/IGetScrollItems.h"
#include "ui/SpriteData.h"

class LanguageList : public IGetScrollItems {
public:
    static constexpr const char* RESOURCE_PATH = "Localization/languages";

    void Load();
    void LoadFromText(const std::string& json);
    std::vector<std::any> GetItems() override;
    const std::vector<SpriteData>& Languages() const { return languages; }
    // The shown name of a language index; the first language's for an unknown one.
    std::string NameOf(int id) const;

private:
    std::vector<SpriteData> languages;
};
