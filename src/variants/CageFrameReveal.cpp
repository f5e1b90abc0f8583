/*
 * Starts one delayed tween for each active, placed killer view, which drives its frame's reveal
 * from 0 to 1.
 */
#include "variants/CageFrameReveal.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TweenManager.h"
#include "engine/ui/Tweens.h"
#include "variants/CageFrameGraphic.h"

void CageFrameReveal::Play(CellViewTable<CellOutputKillerMode>& views) {
    views.ForEach([](CellOutputKillerMode& view) {
        CageFrameGraphic* frame = view.frame;
        if (!frame || !view.Object().ActiveSelf() || view.row < 0 || view.col < 0) return;
        // Killed before reveal is zeroed, because an earlier wave's OnKill sets it to 1.
        engine::TweenManager::KillTarget(view.Object());
        frame->reveal = 0.0f;
        // Row 2, column 3 waits 5 * 0.03 = 0.15 s.
        engine::Tweens::Value(
            0.0f, 1.0f, DASH_SECONDS, [frame](float value) { frame->reveal = value; }, &view.Object())
            .SetDelay(WAVE_STEP_SECONDS * static_cast<float>(view.row + view.col))
            .SetEase(engine::Ease::OutQuad)
            .OnKill([frame] { frame->reveal = 1.0f; });  // never leave a frame half drawn
    });
}
