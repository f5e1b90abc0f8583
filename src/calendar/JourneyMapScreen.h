#pragma once
// The journey map: the road of packs in a scrolling list, drawn from the
// bottom up and opened on the current level's pack. Every showing rebuilds
// the nodes from the stored current level; when the road has moved on since
// the last showing, the new current node makes its entrance. Back from a won
// bonus level, the node's gift box opens and its reward is handed out.
#include <memory>

#include "calendar/JourneyPackContainer.h"
#include "engine/core/Routine.h"
#include "ui/UIScreen.h"

namespace engine {
class Label;
}
class JourneyGameMode;
class JourneyNodeItem;
class ScrollObjectPool;

class JourneyMapScreen : public UIScreen {
public:
    JourneyPackContainer container;
    ScrollObjectPool* list = nullptr;
    // The play mode behind the nodes; null leaves the map without rewards.
    JourneyGameMode* journeyMode = nullptr;
    engine::Label* progressText = nullptr;
    engine::SceneObject* everyLevelDone = nullptr;
    // The current level of the last showing (-1 before the first).
    int lastShownCurrent = -1;

    void Show(Callback callBack) override;

    // Rebuilds the visible nodes and scrolls to the current pack.
    void RefreshMap();
    // The node that shows level `levelNumber` now, if it is in view.
    JourneyNodeItem* NodeOfLevel(int levelNumber) const;

private:
    engine::Routine AfterScrollToCurrentPack();
    void ShowProgress();
    void PlayEntranceOfCurrentNode();
    void ObtainBonusOfWonLevel();
    engine::RoutineId afterScroll = 0;
};
