#pragma once
// The killer decoration of one board cell, laid over it: its piece of the cage frame and,
// on the cage's sum cell, the sum in the top left corner. The notes of the sum cell move
// down to make room, so a note and the sum are both readable.
#include <vector>

#include "engine/core/Component.h"
#include "generator/GridPosition.h"
#include "util/SceneEventData.h"
#include "variants/BorderLineDirection.h"
#include "variants/CageFrameLines.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine
class CageFrameGraphic;
class CellNumbersNote;
class ICell;

class CellOutputKillerMode : public engine::Component {
public:
    static constexpr float SUM_FONT_SIZE = 30.0f;  // the board's small-number size, as notes
    // Where the sum stands in a cell of the board's reference size, and what the frame and
    // the notes leave free for it.
    static constexpr engine::Rect SUM_AREA{0.0f, 0.0f, 48.0f, 34.0f};

    engine::SceneObject* firstCell = nullptr;  // the sum's object, shown only on the sum cell
    engine::Label* totalNumberText = nullptr;
    CageFrameGraphic* frame = nullptr;
    SceneEventData onReset;
    std::vector<BorderLineDirection> borderLineDirections;
    int row = -1;
    int col = -1;
    bool visibleTotalCorrectNumber = false;
    std::vector<GeneratorSubMatrix::GridPosition> cellsGroup;

    // The view over `cell`, made under the cell's own object.
    static CellOutputKillerMode& Build(ICell& cell);

    void LoadContent(ICell* boardCell, bool sumCell, int clueTotalNumber,
                     const std::vector<GeneratorSubMatrix::GridPosition>& cage);
    void Reset();
    void SetCageSelected(bool selected);
    bool HasConnect(int neighbourRow, int neighbourCol) const;

private:
    void BordersSetup();
    CageFrameLines::Corners InnerCorners() const;
    void MakeRoomForSum(bool sumCell);

    ICell* cell = nullptr;
    CellNumbersNote* notes = nullptr;
    bool notesMoved = false;
};
