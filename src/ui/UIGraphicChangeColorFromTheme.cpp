#include "ui/UIGraphicChangeColorFromTheme.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"

namespace {
// The holders switch synchronously on the same channel, possibly after this
// listener; the refresh waits for them.
constexpr float REFRESH_DELAY = 0.02f;
}  // namespace

void UIGraphicChangeColorFromTheme::Start() {
    started = true;
    Subscribe();
    OnThemeIndexChange(0);
}

// Before Start the channel may not be looked up yet; Start runs the same steps.
void UIGraphicChangeColorFromTheme::OnEnable() {
    if (!started) return;
    Subscribe();
    OnThemeIndexChange(0);
}

void UIGraphicChangeColorFromTheme::Subscribe() {
    if (!evtThemeIndexChange) {
        evtThemeIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_THEME_INDEX_CHANGE);
        assetGeneration = SharedAssetLibrary::Instance().Generation();
    }
    if (!evtThemeIndexChange) return;
    evtThemeIndexChange->Unsubscribe({this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
    evtThemeIndexChange->Subscribe({this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
}

void UIGraphicChangeColorFromTheme::OnDestroy() {
    if (evtThemeIndexChange && assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtThemeIndexChange->Unsubscribe({this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
    evtThemeIndexChange = nullptr;
}

void UIGraphicChangeColorFromTheme::OnThemeIndexChange(int) {
    if (changeColorImmediatelyObjectDeActive) Refresh();
    // An inactive element cannot host the wait; it refreshes when it turns on.
    if (IsActiveAndEnabled()) StartRoutine(RefreshAfterDelay(delayedColorChanged > 0.0f));
}

engine::Routine UIGraphicChangeColorFromTheme::RefreshAfterDelay(bool wait) {
    if (wait) co_await engine::WaitSeconds{REFRESH_DELAY};
    Refresh();
}

void UIGraphicChangeColorFromTheme::Refresh() {
    if (!graphic) graphic = Object().GetComponent<engine::Graphic>();
    if (!graphic || !getColorFromTheme) return;
    const engine::Color c = getColorFromTheme->GetValue();
    graphic->color = {c.r, c.g, c.b, useAlphaOfGraphic ? graphic->color.a : c.a};
}
