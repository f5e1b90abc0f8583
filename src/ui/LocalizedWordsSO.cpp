/*
 * Turns the rows of a CSV table into a map from the first column to the remaining ones, and
 * answers searches with the column of the current language. Waking connects to the table once;
 * every later read of the table rebuilds the map through SetCSVFile. An unknown key gives an empty
 * string silently, while a language index outside the row does so with an error in the log.
 */
#include "ui/LocalizedWordsSO.h"

#include "engine/core/Logger.h"
#include "puzzle/CSVParse.h"
#include "shared/LogColors.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetConfig.h"
#include "util/StringUtility.h"

namespace {
// A lone carriage return counts as blank: it is what a line ending in CR LF leaves when it is
// split at the line feed.
bool IsBlank(const CSVStringData& row) {
    for (const std::string& word : row.words)
        if (!word.empty() && word != "\r") return false;
    return true;
}
}  // namespace

void LocalizedWordsSO::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("csvTable", csvTablePath);
}

void LocalizedWordsSO::AwakeScreen() {
    if (!currentLanguageIndex)
        currentLanguageIndex = SearchDataFromResourcesFolder::Get<ISaveAndLoadData<int>>(
            ResourcesPathGame::CURRENT_LANGUAGE_SAVE_AND_LOAD_DATA);
    // OnLoaded and the normal wake both come through here; the flag keeps the handler from being
    // bound twice.
    if (!csvTablePath.empty() && !connected) {
        if (auto* table = SearchDataFromResourcesFolder::Get<CSVParse>(csvTablePath)) ConnectTable(*table);
    }
    ExtendedSharedAsset::AwakeScreen();
}

// The table may have been read before this asset woke up (assets wake in
// list order); take its rows now and every time it reads again.
void LocalizedWordsSO::ConnectTable(CSVParse& table) {
    connected = true;
    // Bound before the table is woken, so that the rows of its first read arrive through the
    // handler.
    table.onSendCSVFileEvent.Bind([this](const std::vector<CSVStringData>& rows) { SetCSVFile(rows); });
    if (!table.HasRead())
        table.AwakeScreen();
    else
        SetCSVFile(table.wordsFromCSV);
}

void LocalizedWordsSO::SetCSVFile(const std::vector<CSVStringData>& rows) {
    localizedWordsData.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CSVStringData& row = rows[i];
        if (row.words.empty() || row.words.front().empty()) {
            // A table file that ends with a line break has one blank last line.
            if (!(i + 1 == rows.size() && IsBlank(row)))
                engine::Logger::Error(StringUtility::ColorText(
                    StringUtility::CreateStringWithParams(row.index, "_Rows Is Empty"), LogColors::RED));
            continue;
        }
        // The first row of a key wins.
        localizedWordsData.try_emplace(row.words.front(), row.words.begin() + 1, row.words.end());
    }
}

std::string LocalizedWordsSO::Search(const std::string& keySearch) {
    auto found = localizedWordsData.find(keySearch);
    if (found == localizedWordsData.end()) return {};
    const int index = LanguageIndex();
    // The key column was cut off, so index 0 is the first language: a row "play, Play, Jouer"
    // gives "Jouer" at index 1.
    if (index >= 0 && static_cast<std::size_t>(index) < found->second.size()) return found->second[index];
    engine::Logger::Error(StringUtility::ColorText(
        StringUtility::CreateStringWithParams(keySearch, ": Out Array Index"), LogColors::RED));
    return {};
}
