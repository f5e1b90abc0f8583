#pragma once
// Draws one cell's piece of a killer cage frame: the dashes of CageFrameLines, in the
// cage line colour, or in the accent while the cage is the selected one.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "shared/IVariable.h"

class CageFrameGraphic : public engine::Graphic {
public:
    // Dashes in the cell's own reference pixels (0..CELL_SIZE).
    std::vector<engine::Rect> dashes;
    float referenceSize = 112.0f;
    bool selected = false;
    // 0..1: how far each dash has grown from its centre (the reveal of a new game).
    float reveal = 1.0f;
    IVariable<engine::Color>* normalColor = nullptr;
    IVariable<engine::Color>* selectedColor = nullptr;

    CageFrameGraphic() { raycastTarget = false; }

    void Draw(engine::IRenderer& renderer, const engine::DrawContext& context) override;
    void HashState(std::uint64_t& hash) const override;

private:
    engine::Color CurrentColor() const;
    engine::Rect Grown(const engine::Rect& dash) const;
};
