/*
 * Serves named text files from one folder through a cache that also holds the failures. SetValue
 * does the lookup and leaves its answer in currentTextAsset, which GetValue returns; Request joins
 * the two. Numbered files are counted by probing for them, without loading them or touching the
 * cache.
 */
#include "puzzle/GetTextAssetsFromResource.h"

#include <utility>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "shared/SharedAssetConfig.h"

void GetTextAssetsFromResource::SetValue(std::shared_ptr<const TextAsset> request) {
    // A null request is not rejected but looked up under the empty name.
    const std::string fileName = request ? request->name : std::string();
    pathIdEditor = fileName;
    if (auto cached = assetsCollection.find(fileName); cached != assetsCollection.end()) {
        currentTextAsset = cached->second;
        return;
    }
    currentTextAsset = nullptr;
    if (auto text = engine::Services::Assets().LoadText(PathOf(fileName))) {
        currentTextAsset = std::make_shared<const TextAsset>(TextAsset{fileName, std::move(*text)});
    } else {
        engine::Logger::Error(fileName, " Text Asset Not Found ");
    }
    assetsCollection.emplace(fileName, currentTextAsset);
}

std::shared_ptr<const TextAsset> GetTextAssetsFromResource::Request(const std::string& fileName) {
    SetValue(std::make_shared<const TextAsset>(TextAsset{fileName, {}}));
    return GetValue();
}

int GetTextAssetsFromResource::CountNumberedFiles() const {
    const auto& assets = engine::Services::Assets();
    // Stops at the first gap: with files 1, 2 and 4 the answer is 2.
    int count = 0;
    while (assets.Exists(PathOf(std::to_string(count + 1)))) ++count;
    return count;
}

void GetTextAssetsFromResource::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("pathBefore", pathBefore);
    reader.Read("pathAfter", pathAfter);
}
