#pragma once
// The selection scan of a killer game: the selected cell's cage, painted and framed in the
// accent, instead of its row, column and box. Note checks and completion still see rows,
// columns and boxes too, through the board geometry the cages are added to.
#include <map>
#include <utility>
#include <vector>

#include "board/CellsAroundCellSelected.h"
#include "variants/CellViewTable.h"
#include "variants/CellsKiller.h"

class CellOutputKillerMode;

class CellsKillerAroundCellSelected : public CellsAroundCellSelected {
public:
    using GroupIds = std::map<std::pair<int, int>, int>;
    using ViewTable = CellViewTable<CellOutputKillerMode>;

    void LoadContentCellsKiller(const GroupIds* groupIds, const std::vector<CellsKiller>* cages,
                                const ViewTable* views);

protected:
    void ScanCellsAround(int row, int col, ICell* selected) override;

private:
    void FrameCage(int cage, bool selected);

    const GroupIds* cellKillerGroupId = nullptr;
    const std::vector<CellsKiller>* cellsKiller = nullptr;
    const ViewTable* gridCellKiller = nullptr;
    int framedCage = -1;
};
