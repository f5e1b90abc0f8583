/*
 * Builds and drives the ice view of one cell. The thickness lives outside the view and is read
 * through frozenState; a Completed animation on the cell is passed on through onLayerMelted, and
 * UpdateFrozenState then shows whatever the count has become. LoadContent locks the cell and
 * subscribes to its animations, the thaw or Reset undoes both, and Update runs the fade that
 * follows a thaw.
 */
#include "variants/CellOutputFrozenMode.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "shared/IVariable.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "variants/FrozenIceData.h"

CellOutputFrozenMode& CellOutputFrozenMode::Build(ICell& boardCell) {
    engine::SceneObject& overlay = boardCell.CellObject().AddChild("ice");
    overlay.Layout().Stretch();
    auto& view = overlay.AddComponent<CellOutputFrozenMode>();
    auto& image = overlay.AddComponent<engine::Image>();
    image.raycastTarget = false;
    image.preserveAspect = false;
    view.frozenImage = &image;
    engine::SceneObject& shards = overlay.AddChild("ice_break");
    shards.Layout().Stretch();
    auto& burst = shards.AddComponent<engine::ParticleBurst>();
    burst.count = 12;
    burst.lifetime = 0.55f;
    burst.minSpeed = 180.0f;
    burst.maxSpeed = 420.0f;
    burst.startSize = 40.0f;
    burst.endSize = 10.0f;
    burst.gravity = 1100.0f;
    view.effectFrozenBroken = &burst;
    view.currentTheme =
        SearchDataFromResourcesFolder::Get<IVariable<int>>(ResourcesPathGame::CURRENT_THEME_SAVE_AND_LOAD_DATA);
    return view;
}

std::string CellOutputFrozenMode::PicturePath(int thickness, int theme) {
    // Clamped so that the path names one of the three pictures: 0 gives ice_1, 5 gives ice_3.
    const int layers = std::clamp(thickness, 1, FrozenIceData::MAX_THICKNESS);
    return "Variants/Frozen/ice_" + std::to_string(layers) + (theme == 1 ? "_dark.svg" : "_light.svg");
}

std::string CellOutputFrozenMode::ShardPath(int theme) {
    return theme == 1 ? "Variants/Frozen/ice_shard_dark.svg" : "Variants/Frozen/ice_shard_light.svg";
}

int CellOutputFrozenMode::Theme() const {
    // Without a theme holder the answer is 0, which picks the light pictures.
    return currentTheme ? currentTheme->GetValue() : 0;
}

void CellOutputFrozenMode::LoadContent(ICell* boardCell) {
    cell = boardCell;
    fadeLeft = 0.0f;
    Object().SetActive(true);
    // The view is reused, and an earlier thaw fades alpha down to 0.
    if (frozenImage) frozenImage->color.a = 1.0f;
    SetFrozenImage();
    if (cell) cell->SetCellCanClicked(false);
    Listen(true);
}

void CellOutputFrozenMode::SetFrozenImage() {
    // Remembered so that Update can tell when the theme has changed since the picture was chosen.
    shownTheme = Theme();
    const int state = frozenState ? frozenState() : 0;
    if (frozenImage) {
        frozenImage->sprite = PicturePath(state, shownTheme);
        // A running fade keeps the image enabled although the count is already 0.
        frozenImage->SetEnabled(state > 0 || fadeLeft > 0.0f);
    }
    if (effectFrozenBroken) effectFrozenBroken->sprite = ShardPath(shownTheme);
}

void CellOutputFrozenMode::CellAnimationExtended(ICell::CellAnimationName cellAnimationName) {
    if (cellAnimationName != ICell::CellAnimationName::Completed) return;
    // Bare cells report nothing, so a wave cannot ask for a layer that is not there.
    if (!frozenState || frozenState() <= 0) return;
    if (onLayerMelted) onLayerMelted();
}

void CellOutputFrozenMode::UpdateFrozenState() {
    // The count is read afresh, so it has to be lowered before this call. A missing callback
    // counts as thawed.
    const bool thawed = !frozenState || frozenState() <= 0;
    if (effectFrozenBroken) effectFrozenBroken->Play();
    if (!thawed) {
        SetFrozenImage();
        return;
    }
    // The cell opens at once; the fade that follows is only visual. The last picture stays in
    // place for it, since SetFrozenImage is not called on this path.
    if (cell) cell->SetCellCanClicked(true);
    Listen(false);
    fadeLeft = THAW_FADE_SECONDS;
}

void CellOutputFrozenMode::Update(float deltaTime) {
    if (fadeLeft > 0.0f && frozenImage) {
        fadeLeft = std::max(0.0f, fadeLeft - deltaTime);
        // With 0.15 s of the 0.3 s left, alpha is 0.5.
        frozenImage->color.a = fadeLeft / THAW_FADE_SECONDS;
        // The exact comparison works because std::max returns 0.0f itself once the time has run
        // out.
        if (fadeLeft == 0.0f) frozenImage->SetEnabled(false);
    }
    // Only ice that is still there is redrawn for a new theme; a fading picture keeps its old one.
    if (shownTheme != Theme() && frozenState && frozenState() > 0) SetFrozenImage();
}

// Unsubscribed first, as every listener here: the board's own reset of the cell may have
// dropped the subscription already.
void CellOutputFrozenMode::Listen(bool on) {
    if (!cell) return;
    const ICell::CellAnimationListener listener{this, &CellOutputFrozenMode::CellAnimationExtended};
    cell->UnsubscribeCellAnimationExtended(listener);
    if (on) cell->SubscribeCellAnimationExtended(listener);
}

void CellOutputFrozenMode::Reset() {
    // Must come before cell is cleared, as Listen does nothing without a cell and the subscription
    // would stay.
    Listen(false);
    if (cell) cell->SetCellCanClicked(true);
    cell = nullptr;
    fadeLeft = 0.0f;
    frozenState = nullptr;
    onLayerMelted = nullptr;
    Object().SetActive(false);
}
