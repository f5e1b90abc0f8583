#pragma once
// Reader of the game's comma-separated tables (the word table is the only one
// so far). There is no quoting: a field holds neither "," nor a line break,
// and a "\r" before a line end stays part of that line's last field.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneHook.h"
#include "puzzle/CSVStringData.h"
#include "shared/ExtendedSharedAsset.h"

class CSVParse : public ExtendedSharedAsset {
public:
    // grid[field][line]; every line has the width of the widest one.
    using Grid = std::vector<std::vector<std::string>>;

    std::string description;
    // Resource path of the table's text asset; "" means no table.
    std::string csvFile;
    engine::SceneHook<const std::vector<CSVStringData>&> onSendCSVFileEvent;
    std::vector<CSVStringData> wordsFromCSV;
    Grid grid;

    static constexpr const char* TYPE_NAME = "CSVParse";

    void Configure(const nlohmann::ordered_json& config) override;
    void AwakeScreen() override;

    // Reads the table from its text (also usable without an asset file).
    void ReadText(std::string_view csvText);
    static Grid getCSVGrid(std::string_view csvText);
    void RegisterCSVWordsData();
    bool HasRead() const { return hasRead; }

private:
    bool hasRead = false;
};
