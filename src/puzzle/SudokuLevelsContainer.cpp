/*
 * Picks a random numbered level file for a difficulty and turns it into the current game record.
 * RegisterNewLevelData drives the path: a draw from Candidates, a request to the difficulty's
 * source, a record built from the text, a playability check, then the hand-over to
 * currentLevelData. Folder listings are read when first needed and kept in shippedNumbers, with
 * unplayableNumbers beside it under the same index. Awake has to run first, since it fetches the
 * shared assets and can fit levelsLimited to the files.
 */
#include "puzzle/SudokuLevelsContainer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <limits>

#include "engine/core/Logger.h"
#include "engine/core/Resources.h"
#include "engine/core/Services.h"
#include "generator/BoardGeometry.h"
#include "puzzle/SudokuLevelDataSO.h"
#include "shared/BoolVariable.h"
#include "shared/IntVariableSO.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "util/RandomUtility.h"

void SudokuLevelsContainer::Awake() {
    LoadComponents();
    if (followShippedLevels) SyncLevelsLimitedWithShippedFiles();
}

void SudokuLevelsContainer::LoadComponents() {
    isNoteActive = SearchDataFromResourcesFolder::Get<BoolVariable>(ResourcesPathGame::NOTE_CELL_ENABLED);
    currentLevelData =
        SearchDataFromResourcesFolder::Get<SudokuLevelDataSO>(ResourcesPathGame::CURRENT_LEVEL_DATA);
}

bool SudokuLevelsContainer::RegisterNewLevelData(int diffcultIndex) {
    if (diffcultIndex < 0) return true;
    if (isNoteActive) isNoteActive->SetValue(false);
    auto record = GetLevelDataRandom(diffcultIndex);
    // A null record must stop here: SetValue would put an empty one in its place and wipe the game
    // in progress.
    if (!record) return false;
    record->difficultIndex = diffcultIndex;
    if (currentLevelData) currentLevelData->SetValue(std::move(record));
    return currentLevelData != nullptr;
}

std::shared_ptr<SudokuLevelData> SudokuLevelsContainer::GetLevelDataRandom(int modeIndex) {
    // Every draw that finds a bad file takes it out of the draw, so this ends.
    for (;;) {
        GetTextAssetsFromResource* source = SourceOf(modeIndex);
        if (!source) return nullptr;
        auto asset = GetLevelAssetRandomFromResource(modeIndex);
        if (!asset) return nullptr;
        auto record = std::make_shared<SudokuLevelData>(asset->text);
        // HasGame comes first because IsPlayable needs a record whose tables fit its grid size.
        if (record->HasGame() && IsPlayable(*record)) return record;
        engine::Logger::Error("[SudokuLevelsContainer] Level file ", asset->name, " of difficulty ", modeIndex,
                              record->HasGame() ? " has no valid solution" : " cannot be played",
                              "; another level is drawn");
        // The number is read back from the source's pathIdEditor. It has to be the file just
        // drawn, otherwise the bad file stays a candidate.
        TakeOutOfTheDraw(modeIndex, std::atoi(source->pathIdEditor.c_str()));
    }
}

std::shared_ptr<const TextAsset> SudokuLevelsContainer::GetLevelAssetRandomFromResource(int modeIndex) {
    GetTextAssetsFromResource* source = SourceOf(modeIndex);
    if (!source) return nullptr;
    const int limit = levelsLimited ? levelsLimited->GetValue() : 0;
    // File numbers start at 1 and must lie below the limit, so a smaller limit leaves no
    // candidates and the call ends at the empty list.
    if (limit < 2)
        engine::Logger::Error("[SudokuLevelsContainer] levelsLimited is ", limit, "; at least 2 is needed");
    const std::vector<int> candidates = Candidates(modeIndex);
    if (candidates.empty()) {
        engine::Logger::Error("[SudokuLevelsContainer] No playable level file of difficulty ", modeIndex,
                              " below ", limit, " in ", source->pathBefore, "; the new game does not start");
        return nullptr;
    }
    const int number =
        candidates[static_cast<std::size_t>(RandomUtility::RandomInteger(0, static_cast<int>(candidates.size())))];
    auto asset = source->Request(std::to_string(number));
    if (!asset) TakeOutOfTheDraw(modeIndex, number);
    return asset;
}

// Listing first gives unplayableNumbers an entry for this difficulty. The index is not checked
// here; callers have already passed it through SourceOf.
void SudokuLevelsContainer::TakeOutOfTheDraw(int modeIndex, int fileNumber) {
    ListShippedFiles();
    unplayableNumbers[static_cast<std::size_t>(modeIndex)].push_back(fileNumber);
}

std::vector<int> SudokuLevelsContainer::Candidates(int modeIndex) {
    const int limit = levelsLimited ? levelsLimited->GetValue() : 0;
    // ShippedNumbers has to run before the next line, as its listing creates the matching entry in
    // unplayableNumbers.
    const auto& numbers = ShippedNumbers(modeIndex);
    const auto& bad = unplayableNumbers[static_cast<std::size_t>(modeIndex)];
    std::vector<int> candidates;
    // With files 1, 2, 4 and 7, a limit of 7 and file 2 marked bad, 1 and 4 remain.
    for (int number : numbers)
        if (number < limit && std::find(bad.begin(), bad.end(), number) == bad.end()) candidates.push_back(number);
    return candidates;
}

int SudokuLevelsContainer::CountShippedLevels() {
    int largest = 0;
    for (std::size_t d = 0; d < levelsAssetAllMode.size(); ++d) {
        const auto& numbers = ShippedNumbers(static_cast<int>(d));
        if (!numbers.empty()) largest = std::max(largest, numbers.back());
    }
    return largest;
}

// The result refers into shippedNumbers, so listing a difficulty added later can invalidate it;
// use it at once or copy it.
const std::vector<int>& SudokuLevelsContainer::ShippedNumbers(int modeIndex) {
    ListShippedFiles();
    static const std::vector<int> none;
    if (modeIndex < 0 || modeIndex >= static_cast<int>(shippedNumbers.size())) return none;
    return shippedNumbers[static_cast<std::size_t>(modeIndex)];
}

void SudokuLevelsContainer::ListShippedFiles() {
    // Difficulties added after the first listing are listed when first asked for.
    while (shippedNumbers.size() < levelsAssetAllMode.size()) {
        const int modeIndex = static_cast<int>(shippedNumbers.size());
        const GetTextAssetsFromResource* source = levelsAssetAllMode[shippedNumbers.size()].value;
        // A difficulty without a source still gets an empty list, which keeps list positions equal
        // to difficulty indexes.
        std::vector<int> numbers = source ? NumberedFilesIn(*source) : std::vector<int>{};
        if (source) LogGaps(*source, modeIndex, numbers);
        shippedNumbers.push_back(std::move(numbers));
        unplayableNumbers.emplace_back();
    }
}

std::vector<int> SudokuLevelsContainer::NumberedFilesIn(const GetTextAssetsFromResource& source) {
    std::vector<int> numbers;
    for (const std::string& name : engine::Services::Assets().List(source.pathBefore)) {
        // A name no longer than the suffix has no number in front of it. With pathAfter ".txt",
        // "12.txt" gives the stem "12".
        if (name.size() <= source.pathAfter.size() || !name.ends_with(source.pathAfter)) continue;
        const std::string stem = name.substr(0, name.size() - source.pathAfter.size());
        int number = 0;
        const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
        // Only the names a request builds: "7", not "07" or "7b".
        if (error == std::errc() && end == stem.data() + stem.size() && number >= 1 &&
            std::to_string(number) == stem)
            numbers.push_back(number);
    }
    // A listing sorted as text would put "10" before "2"; CountShippedLevels and LogGaps need
    // rising numbers, with the largest at the back.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

void SudokuLevelsContainer::LogGaps(const GetTextAssetsFromResource& source, int modeIndex,
                                    const std::vector<int>& numbers) {
    // Distinct rising numbers from 1 up have no gap exactly when the last one equals their count.
    if (numbers.empty() || numbers.back() == static_cast<int>(numbers.size())) return;
    std::string missing;
    int count = 0;
    std::size_t at = 0;
    // For 1, 2, 4, 7 the index waits at 4 while 3 is counted, then at 7 for 5 and 6: three
    // missing. It cannot run past the end, because the loop stops at the last number.
    for (int expected = 1; expected <= numbers.back(); ++expected) {
        if (numbers[at] == expected) {
            ++at;
            continue;
        }
        if (++count <= 5) missing += (missing.empty() ? "" : ", ") + std::to_string(expected);
    }
    if (count > 5) missing += ", ...";
    engine::Logger::Warning("[SudokuLevelsContainer] ", source.pathBefore, " (difficulty ", modeIndex, ") misses ",
                            count, count == 1 ? " file (" : " files (", missing, "); its ", numbers.size(),
                            " files are drawn from");
}

bool SudokuLevelsContainer::IsPlayable(const SudokuLevelData& record) {
    return record.IsPlayable();
}

GetTextAssetsFromResource* SudokuLevelsContainer::SourceOf(int modeIndex) const {
    if (modeIndex < 0 || modeIndex >= static_cast<int>(levelsAssetAllMode.size()) ||
        !levelsAssetAllMode[modeIndex].value) {
        engine::Logger::Error("[SudokuLevelsContainer] No level source for difficulty ", modeIndex);
        return nullptr;
    }
    return levelsAssetAllMode[modeIndex].value;
}

void SudokuLevelsContainer::SyncLevelsLimitedWithShippedFiles() {
    if (!levelsLimited || levelsAssetAllMode.empty()) return;
    const int shipped = CountShippedLevels();
    if (shipped == 0) {
        engine::Logger::Error("[SudokuLevelsContainer] No level files found; levelsLimited stays ",
                              levelsLimited->GetValue());
        return;
    }
    // The limit itself is never drawn, hence the + 1: largest numbers of 80 and 120 give 121, and
    // the first folder still draws only from its own files.
    levelsLimited->SetValue(shipped + 1);
}
