/*
 * Turns a column and row count into a centred block of square slots and raises CellDataAction once
 * per slot, row by row. The slot objects are created on demand and kept, so a later grid reuses
 * them and only their position, size and active state change. Listeners must be registered before
 * CreateGrid runs, because the event is raised inside it.
 */
#include "board/BoardGridBuilder.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"

engine::SceneObject& BoardGridBuilder::Placeholder(std::size_t index) {
    // Fills every gap up to the index, so that position in the list and slot number stay the same.
    while (placeholders.size() <= index)
        placeholders.push_back(&Object().AddChild("slot_" + std::to_string(placeholders.size())));
    return *placeholders[index];
}

void BoardGridBuilder::CreateGrid(int cols, int rows) {
    if (cols <= 0 || rows <= 0) return;
    const engine::Vec2 area = Object().Layout().sizeDelta;
    const float width =
        (area.x - 2 * margin - spacing.x * static_cast<float>(cols - 1)) / static_cast<float>(cols);
    const float height =
        (area.y - 2 * margin - spacing.y * static_cast<float>(rows - 1)) / static_cast<float>(rows);
    // The smaller side keeps cells square. For 9 x 9 in 900 x 1000 with margin 10 and spacing 2,
    // width gives 96 and height about 107, so cells are 96, the block 880, left 10 and top 60.
    cellSize = std::max(0.0f, std::min(width, height));
    const float blockWidth = cellSize * static_cast<float>(cols) + spacing.x * static_cast<float>(cols - 1);
    const float blockHeight = cellSize * static_cast<float>(rows) + spacing.y * static_cast<float>(rows - 1);
    const float left = (area.x - blockWidth) * 0.5f;
    const float top = (area.y - blockHeight) * 0.5f;
    // Slots left over from a bigger grid stay hidden; the loop below wakes only those in use.
    for (std::size_t i = 0; i < placeholders.size(); ++i) placeholders[i]->SetActive(false);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            engine::SceneObject& slot = Placeholder(static_cast<std::size_t>(row * cols + col));
            slot.SetActive(true);
            slot.Layout().anchorMin = slot.Layout().anchorMax = {0.0f, 0.0f};
            slot.Layout().pivot = {0.0f, 0.0f};
            slot.Layout().anchoredPosition = {left + static_cast<float>(col) * (cellSize + spacing.x),
                                              top + static_cast<float>(row) * (cellSize + spacing.y)};
            slot.Layout().sizeDelta = {cellSize, cellSize};
            CellDataAction.Raise(row, col, cellSize, slot);
        }
    }
}
