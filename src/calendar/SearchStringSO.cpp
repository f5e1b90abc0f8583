/*
 * Turns an index into a text, taken either from plain strings or from localized variables, as the
 * asset's flag says.
 */
#include "calendar/SearchStringSO.h"

#include "engine/core/Logger.h"
#include "shared/SharedAssetConfig.h"
#include "ui/LocalizedStrings.h"
#include "ui/StringLocalizedVariable.h"

void SearchStringSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("valuesInside", valuesInside);
    reader.Read("usedOutsideValue", usedOutsideValue);
    std::vector<std::string> keys;
    reader.Read("localizedKeys", keys);
    // Emptied first, so configuring again does not append the keys a second time.
    valuesOutside.clear();
    for (const std::string& key : keys) valuesOutside.push_back(&LocalizedStrings::Get(key));
}

// Count follows the same flag as the lookup, so the range check fits the list that is read. A
// localized entry is asked for its value on each call, not cached.
std::string SearchStringSO::Search(int index) {
    if (index < 0 || index >= Count()) {
        engine::Logger::Warning("Search String Index Out Of Range ", index);
        return "";
    }
    const auto i = static_cast<std::size_t>(index);
    return usedOutsideValue ? valuesOutside[i]->GetValue() : valuesInside[i];
}

int SearchStringSO::Count() const {
    return static_cast<int>(usedOutsideValue ? valuesOutside.size() : valuesInside.size());
}
