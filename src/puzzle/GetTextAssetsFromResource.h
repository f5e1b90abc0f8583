#pragma once
// The level files of one difficulty: hands out the file of a requested name
// from the folder pathBefore, caching every answer (a missing file too, so a
// missing number is logged once). Asset file:
//   {"type": "GetTextAssetsFromResource", "pathBefore": "Levels/0", "pathAfter": ""}
#include <map>
#include <memory>
#include <string>

#include "puzzle/TextAsset.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class GetTextAssetsFromResource : public ExtendedSharedAsset,
                                  public IVariable<std::shared_ptr<const TextAsset>> {
public:
    static constexpr const char* TYPE_NAME = "GetTextAssetsFromResource";

    std::string pathBefore;
    std::string pathAfter;
    std::shared_ptr<const TextAsset> currentTextAsset;  // null: the last file asked for is missing
    std::string pathIdEditor;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> assetsCollection;

    // Only the request's name is used.
    void SetValue(std::shared_ptr<const TextAsset> request) override;
    std::shared_ptr<const TextAsset> GetValue() const override { return currentTextAsset; }
    // SetValue with a request of that name, then GetValue.
    std::shared_ptr<const TextAsset> Request(const std::string& fileName);

    // How many files "1", "2", ... follow each other in the folder.
    int CountNumberedFiles() const;

    void AwakeScreen() override { assetsCollection.clear(); }
    void Configure(const nlohmann::ordered_json& config) override;

private:
    std::string PathOf(const std::string& fileName) const { return pathBefore + "/" + fileName + pathAfter; }
};
