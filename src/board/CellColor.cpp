/*
 * Maps a cell's state to a themed colour and paints it on the main background and on the
 * registered extra images. Holders are filled in first, by Awake or LoadThemeHolders; after that
 * SetCellColor paints and remembers the state, which lets RefreshTheme paint it again when the
 * holders give other values. Digit colours are only returned, and the caller applies them.
 */
#include "board/CellColor.h"

#include <algorithm>

#include "board/BoardColorPaths.h"
#include "board/BoardTheme.h"
#include "engine/ui/Image.h"
#include "shared/SearchDataFromResourcesFolder.h"

namespace {

// The holder is passed by reference to the pointer, so the member itself is filled; one that is
// already set stays, which makes repeated loading harmless.
void LoadIfMissing(CellColor::ColorHolder*& holder, const char* path) {
    if (!holder) holder = BoardTheme::Holder(path);
}

}  // namespace

void CellColor::Awake() {
    LoadThemeHolders();
}

void CellColor::LoadThemeHolders() {
    LoadIfMissing(colorCellDefault, BoardColorPaths::CELL_DEFAULT);
    LoadIfMissing(colorCellSelectMain, BoardColorPaths::CELL_SELECTED);
    LoadIfMissing(colorCellSelectSub, BoardColorPaths::CELL_REGION);
    LoadIfMissing(colorCellHighlight, BoardColorPaths::CELL_SAME_DIGIT);
    LoadIfMissing(colorCellComplete, BoardColorPaths::CELL_COMPLETE);
    LoadIfMissing(colorCellWrong, BoardColorPaths::CELL_WRONG);
    LoadIfMissing(colorCellTextClue, BoardColorPaths::DIGIT_CLUE);
    LoadIfMissing(colorCellTextWrong, BoardColorPaths::DIGIT_WRONG);
    LoadIfMissing(colorCellTextPlaceNumber, BoardColorPaths::DIGIT_PLACED);
}

CellColor::ColorHolder* CellColor::HolderOf(ICell::CellColorType cellColorType) const {
    switch (cellColorType) {
        case ICell::CellColorType::Default_BKG:
            return colorCellDefault;
        case ICell::CellColorType::MainSelected_BKG:
            return colorCellSelectMain;
        case ICell::CellColorType::SubSelected_BKG:
            return colorCellSelectSub;
        case ICell::CellColorType::Complete_BKG:
            return colorCellComplete;
        case ICell::CellColorType::Highlight_BKG:
            return colorCellHighlight;
        case ICell::CellColorType::Wrong_BKG:
            return colorCellWrong;
    }
    // Reached only by a value outside the listed types. There is no default case, so a compiler
    // can warn when a new type is left out.
    return nullptr;
}

engine::Color CellColor::ValueOr(const ColorHolder* holder, engine::Color fallback) {
    return holder ? holder->GetValue() : fallback;
}

// Without a holder this returns a default-built colour, so a caller cannot tell a missing holder
// from a real colour of that value.
engine::Color CellColor::ColorOf(ICell::CellColorType cellColorType) const {
    return ValueOr(HolderOf(cellColorType), engine::Color{});
}

void CellColor::SetCellColor(ICell::CellColorType cellColorType) {
    const ColorHolder* holder = HolderOf(cellColorType);
    // Leaving before currentType changes keeps it equal to the last type really painted, so a
    // failed call does not alter what RefreshTheme repaints.
    if (!holder) return;
    currentType = cellColorType;
    const engine::Color color = holder->GetValue();
    if (cellBkg) cellBkg->color = color;
    for (engine::Image* image : subCellsBkg)
        if (image) image->color = color;
}

// Hints look like placed digits. The fallbacks for missing holders are black for clues, blue for
// placed digits and red for wrong ones; an empty cell has no digit and gets the default-built
// colour.
engine::Color CellColor::GetTextColorFromCellType(CellType cellType) const {
    switch (cellType) {
        case CellType::Clue:
            return ValueOr(colorCellTextClue, engine::Color{0, 0, 0, 1});
        case CellType::Placed:
        case CellType::Hint:
            return ValueOr(colorCellTextPlaceNumber, engine::Color{0, 0, 1, 1});
        case CellType::Wrong:
            return ValueOr(colorCellTextWrong, engine::Color{1, 0, 0, 1});
        case CellType::Empty:
            break;
    }
    return engine::Color{};
}

// Null and repeated images are ignored. A new image keeps its own colour until the next
// SetCellColor or RefreshTheme.
void CellColor::RegisterSubCellBkg(engine::Image* image) {
    if (image && std::find(subCellsBkg.begin(), subCellsBkg.end(), image) == subCellsBkg.end())
        subCellsBkg.push_back(image);
}

// The list holds plain pointers that SetCellColor follows, so an image has to be removed before it
// is destroyed. Removing one that was never registered changes nothing.
void CellColor::RemoveSubCellBkg(engine::Image* image) {
    subCellsBkg.erase(std::remove(subCellsBkg.begin(), subCellsBkg.end(), image), subCellsBkg.end());
}
