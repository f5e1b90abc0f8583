#pragma once
// The word table: one row per key, one text per language. The language index
// is read at every search, so switching the language needs no rebuild.
#include <string>
#include <unordered_map>
#include <vector>

#include "puzzle/CSVStringData.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/ISaveAndLoadData.h"
#include "util/ISearch.h"

class CSVParse;

class LocalizedWordsSO : public ExtendedSharedAsset, public ISearch<std::string, std::string> {
public:
    static constexpr const char* TYPE_NAME = "LocalizedWordsSO";

    std::unordered_map<std::string, std::vector<std::string>> localizedWordsData;
    ISaveAndLoadData<int>* currentLanguageIndex = nullptr;
    // Resource path of the CSVParse asset that reads the table (asset data).
    std::string csvTablePath;

    void Configure(const nlohmann::ordered_json& config) override;
    void AwakeScreen() override;
    // Reads the table as soon as the asset is made: labels built in code ask
    // for texts before any lifecycle runner has woken the asset.
    void OnLoaded() override { AwakeScreen(); }

    void SetCSVFile(const std::vector<CSVStringData>& rows);
    std::string Search(const std::string& keySearch) override;

    bool HasKey(const std::string& key) const { return localizedWordsData.count(key) > 0; }
    int LanguageIndex() const { return currentLanguageIndex ? currentLanguageIndex->GetValue() : 0; }

private:
    void ConnectTable(CSVParse& table);
    bool connected = false;
};
