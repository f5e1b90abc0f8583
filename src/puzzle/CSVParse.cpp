/*
 * Turns comma-separated text into two forms of the same table: a grid indexed by field and then
 * line, and a list of lines with their words. AwakeScreen loads the configured text asset and
 * passes it to ReadText, which builds the grid, derives the line list from it and then hands that
 * list to the bound listeners. The order matters, because the line list is read off the grid.
 */
#include "puzzle/CSVParse.h"

#include <algorithm>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "shared/SharedAssetConfig.h"

namespace {

// Empty parts are kept: "a,,b" gives three, and a text ending in the separator gives a last empty
// one, so a closing line break adds one more line to the table. The parts are views into text,
// which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        std::size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(begin));
            return parts;
        }
        parts.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

}  // namespace

void CSVParse::Configure(const nlohmann::ordered_json& config) {
    SharedAssetConfig reader(*this, config);
    reader.Read("description", description);
    reader.Read("csvFile", csvFile);
}

void CSVParse::AwakeScreen() {
    if (!csvFile.empty()) {
        auto text = engine::Services::Assets().LoadText(csvFile);
        if (text) {
            ReadText(*text);
        } else {
            // A missing table leaves the game without texts but running.
            engine::Logger::Error("[CSVParse] ", csvFile, " Text Asset Not Found ");
        }
    }
    ExtendedSharedAsset::AwakeScreen();
}

void CSVParse::ReadText(std::string_view csvText) {
    grid = getCSVGrid(csvText);
    RegisterCSVWordsData();
    hasRead = true;
    onSendCSVFileEvent.Invoke(wordsFromCSV);
}

CSVParse::Grid CSVParse::getCSVGrid(std::string_view csvText) {
    std::vector<std::vector<std::string_view>> lines;
    for (std::string_view line : Split(csvText, '\n')) lines.push_back(Split(line, ','));
    std::size_t width = 0;
    for (const auto& fields : lines) width = std::max(width, fields.size());

    // Sized for the widest line up front, so the fields a short line lacks stay empty strings.
    Grid table(width, std::vector<std::string>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < lines[i].size(); ++j) table[j][i] = std::string(lines[i][j]);
    return table;
}

void CSVParse::RegisterCSVWordsData() {
    wordsFromCSV.clear();
    const std::size_t lineCount = grid.empty() ? 0 : grid.front().size();
    for (std::size_t i = 0; i < lineCount; ++i) {
        CSVStringData line{static_cast<int>(i), {}};
        line.words.reserve(grid.size());
        for (const auto& field : grid) line.words.push_back(field[i]);
        wordsFromCSV.push_back(std::move(line));
    }
}
