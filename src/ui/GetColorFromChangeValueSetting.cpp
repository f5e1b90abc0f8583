/*
 * Keeps one current colour in step with the theme index. Configure reads the list and takes its
 * first colour, then StartScreen joins the theme channel and applies the stored index. From then
 * on each index sent on the channel runs through OnThemeIndexChange, until OnDestroy leaves the
 * channel.
 */
#include "ui/GetColorFromChangeValueSetting.h"

#include "engine/core/Logger.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

void GetColorFromChangeValueSetting::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("displayLogger", displayLogger);
    if (const auto* list = reader.Array("colors")) {
        // Cleared only when the config has the array, so without one the present colours stay.
        colors.clear();
        for (const auto& entry : *list) {
            if (!entry.is_string()) {
                reader.Problem("colors", "holds an entry that is not a \"#RRGGBB\" text");
                // The bad entry still takes a place, because position is the theme index: if entry
                // 1 of three is bad, entry 2 must stay at index 2.
                colors.push_back(engine::Color::FromHex(""));
                continue;
            }
            colors.push_back(engine::Color::FromHex(entry.get<std::string>().c_str()));
        }
    }
    // Before the first frame the holder shows the first theme's colour.
    if (!colors.empty()) currentColor = colors.front();
}

void GetColorFromChangeValueSetting::StartScreen() {
    // References that are already set are kept; only missing ones are looked up.
    if (!evtThemeIndexChange)
        evtThemeIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
    if (!currentValueSetting)
        currentValueSetting = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
            ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA);
    if (displayLogger)
        engine::Logger::Info(StringUtility::ColorText("Current Value Setting : " + Name(), 0, 230, 115));
    if (evtThemeIndexChange) {
        // Unsubscribing first keeps a second StartScreen from leaving two subscriptions.
        evtThemeIndexChange->Unsubscribe({this, &GetColorFromChangeValueSetting::OnThemeIndexChange});
        evtThemeIndexChange->Subscribe({this, &GetColorFromChangeValueSetting::OnThemeIndexChange});
    }
    started = true;
    // Applies the stored theme at once instead of waiting for the next change; without a save
    // object it takes theme 0.
    OnThemeIndexChange(currentValueSetting ? currentValueSetting->GetValue() : 0);
}

void GetColorFromChangeValueSetting::OnDestroy() {
    if (evtThemeIndexChange)
        evtThemeIndexChange->Unsubscribe({this, &GetColorFromChangeValueSetting::OnThemeIndexChange});
    evtThemeIndexChange = nullptr;
}

// A stored theme index can outlive a theme that a later version dropped; the
// first theme is the safe fallback rather than a read past the list.
void GetColorFromChangeValueSetting::OnThemeIndexChange(int index) {
    // With no colours there is not even a fallback, so currentColor stays as it is.
    if (colors.empty()) return;
    // With two colours, 0 and 1 pass, while 2 or -1 is logged and becomes 0.
    if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) {
        engine::Logger::Warning("[Theme] ", ResourcePath(), " has no colour for theme ", index,
                                "; the first theme's colour is used.");
        index = 0;
    }
    currentColor = colors[static_cast<std::size_t>(index)];
}
