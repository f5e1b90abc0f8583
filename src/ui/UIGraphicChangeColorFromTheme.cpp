#include "ui/UIGraphicChangeColorFromTheme.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"
#include "shared/SharedAssetLibrary.h"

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
    // After the raise: the colour holders on the same channel have switched by then.
    evtThemeIndexChange->UnsubscribeAfterRaise({this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
    evtThemeIndexChange->SubscribeAfterRaise({this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
}

void UIGraphicChangeColorFromTheme::OnDestroy() {
    if (evtThemeIndexChange && assetGeneration == SharedAssetLibrary::Instance().Generation())
        evtThemeIndexChange->UnsubscribeAfterRaise(
            {this, &UIGraphicChangeColorFromTheme::OnThemeIndexChange});
    evtThemeIndexChange = nullptr;
}

void UIGraphicChangeColorFromTheme::OnThemeIndexChange(int) {
    // An inactive element refreshes when it turns on, unless asked to follow at once.
    if (changeColorImmediatelyObjectDeActive || IsActiveAndEnabled()) Refresh();
}

void UIGraphicChangeColorFromTheme::Refresh() {
    if (!graphic) graphic = Object().GetComponent<engine::Graphic>();
    if (!graphic || !getColorFromTheme) return;
    const engine::Color c = getColorFromTheme->GetValue();
    graphic->color = {c.r, c.g, c.b, useAlphaOfGraphic ? graphic->color.a : c.a};
}
