#pragma once
// The background of one cell and the themed colours of its digit. Extra
// background images (a variant's decorations) always take the same colour.
#include <vector>

#include "board/ICell.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "puzzle/CellType.h"
#include "shared/IVariable.h"

namespace engine {
class Image;
}

class CellColor : public engine::Component {
public:
    using ColorHolder = IVariable<engine::Color>;

    engine::Image* cellBkg = nullptr;
    std::vector<engine::Image*> subCellsBkg;
    ColorHolder* colorCellDefault = nullptr;
    ColorHolder* colorCellSelectMain = nullptr;
    ColorHolder* colorCellSelectSub = nullptr;
    ColorHolder* colorCellHighlight = nullptr;
    ColorHolder* colorCellComplete = nullptr;
    ColorHolder* colorCellWrong = nullptr;
    ColorHolder* colorCellTextClue = nullptr;
    ColorHolder* colorCellTextWrong = nullptr;
    ColorHolder* colorCellTextPlaceNumber = nullptr;

    void Awake() override;
    // Fills every holder not set in the scene from the theme's colours.
    void LoadThemeHolders();

    void SetCellColor(ICell::CellColorType cellColorType);
    void SetColorCellDefault() { SetCellColor(ICell::CellColorType::Default_BKG); }
    void SetColorCellSelectMain() { SetCellColor(ICell::CellColorType::MainSelected_BKG); }
    void SetColorCellSelectSub() { SetCellColor(ICell::CellColorType::SubSelected_BKG); }
    void SetColorCellComplete() { SetCellColor(ICell::CellColorType::Complete_BKG); }
    void SetColorCellHighLight() { SetCellColor(ICell::CellColorType::Highlight_BKG); }
    void SetColorCellWrong() { SetCellColor(ICell::CellColorType::Wrong_BKG); }
    // Paints the last type again: the holders have moved to another theme.
    void RefreshTheme() { SetCellColor(currentType); }

    engine::Color GetTextColorFromCellType(CellType cellType) const;
    engine::Color ColorOf(ICell::CellColorType cellColorType) const;
    ICell::CellColorType CurrentColorType() const { return currentType; }

    void RegisterSubCellBkg(engine::Image* image);
    void RemoveSubCellBkg(engine::Image* image);
    void Reset() { subCellsBkg.clear(); }
    engine::Image* GetCellBkg() const { return cellBkg; }

private:
    static engine::Color ValueOr(const ColorHolder* holder, engine::Color fallback);
    ColorHolder* HolderOf(ICell::CellColorType cellColorType) const;
    ICell::CellColorType currentType = ICell::CellColorType::Default_BKG;
};
