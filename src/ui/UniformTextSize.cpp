#include "ui/UniformTextSize.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "shared/ResourcesPathGame.h"
#include "shared/SearchDataFromResourcesFolder.h"

void UniformTextSize::Start() {
    if (!evtLanguageIndexChange)
        evtLanguageIndexChange =
            SearchDataFromResourcesFolder::Get<IGameEvent<int>>(ResourcesPathGame::EVT_LANGUAGE_INDEX_CHANGE);
    if (evtLanguageIndexChange) {
        evtLanguageIndexChange->SubscribeAfterRaise({this, &UniformTextSize::OnLanguageIndexChange});
        subscribed = true;
    }
    Apply();
}

// Also when the screen comes back: a change while it was off reached no routine.
void UniformTextSize::OnEnable() {
    Apply();
}

void UniformTextSize::OnDestroy() {
    if (subscribed && evtLanguageIndexChange)
        evtLanguageIndexChange->UnsubscribeAfterRaise({this, &UniformTextSize::OnLanguageIndexChange});
    subscribed = false;
}

void UniformTextSize::Apply() {
    float shared = baseSize;
    for (engine::Label* label : labels) {
        if (!label) continue;
        label->fontSize = baseSize;
        shared = std::min(shared, label->FittedFontSize(label->Object().Layout().sizeDelta));
    }
    for (engine::Label* label : labels)
        if (label) label->fontSize = shared;
}

void UniformTextSize::OnLanguageIndexChange(int) {
    StopRoutine(pending);
    pending = StartRoutine(ApplyAfterWordsSwitched());
}

// The labels' words switch a fixed step after the change, and their texts with them.
engine::Routine UniformTextSize::ApplyAfterWordsSwitched() {
    co_await engine::NextFixedStep{};
    co_await engine::EndOfFrame{};
    pending = 0;
    Apply();
}
