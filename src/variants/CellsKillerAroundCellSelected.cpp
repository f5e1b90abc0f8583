/*
 * Marks the cage of the selected cell: its cells are coloured through the base class and their
 * frames switched to the selected state. The cage index comes from the group map, and framedCage
 * remembers which frame to switch off at the next scan. The map, cages and views are held as
 * pointers, so they must outlive their use here.
 */
#include "variants/CellsKillerAroundCellSelected.h"

#include "variants/CellOutputKillerMode.h"

void CellsKillerAroundCellSelected::LoadContentCellsKiller(const GroupIds* groupIds,
                                                           const std::vector<CellsKiller>* cages,
                                                           const ViewTable* views) {
    cellKillerGroupId = groupIds;
    cellsKiller = cages;
    gridCellKiller = views;
    // An index from the previous game would point into the wrong cage list.
    framedCage = -1;
}

void CellsKillerAroundCellSelected::ScanCellsAround(int row, int col, ICell* /*selected*/) {
    if (!cellKillerGroupId || !cellsKiller) return;
    // Done before the lookup, so selecting a cell without a cage still clears the old frame.
    FrameCage(framedCage, false);
    const auto found = cellKillerGroupId->find({row, col});
    if (found == cellKillerGroupId->end() || found->second >= static_cast<int>(cellsKiller->size())) return;
    for (const auto& p : (*cellsKiller)[found->second].cellsGridPosition) SetColorCellAround(p.x, p.y, CellsAreaType::Col);
    FrameCage(found->second, true);
}

void CellsKillerAroundCellSelected::FrameCage(int cage, bool selected) {
    framedCage = selected ? cage : -1;
    // A cage of -1 means none is framed and ends here.
    if (cage < 0 || !gridCellKiller || cage >= static_cast<int>(cellsKiller->size())) return;
    for (const auto& p : (*cellsKiller)[cage].cellsGridPosition)
        if (CellOutputKillerMode* view = gridCellKiller->Find(p.x, p.y)) view->SetCageSelected(selected);
}
