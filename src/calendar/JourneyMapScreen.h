#pragma once
// The journey map: the road of packs in a scrolling list, drawn from the
// bottom up and opened on the current level's pack. Every showing rebuilds
// the nodes from the stored current level; when the road has moved on since
// the last showing, the new current node makes its entrance. Back from a won
// bonus level, the node's gift box opens and its reward is handed out: with
// a claim step wired in (PayBonusThrough), the reward is stored whole at
// once, a note above the box says what it held and its pieces fly from the
// box into the counters under the header.
#include <memory>
#include <vector>

#include "calendar/JourneyPackContainer.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Tween.h"
#include "progression/ResourceData.h"
#include "ui/UIScreen.h"

namespace engine {
class Label;
}
class JourneyGameMode;
class JourneyNodeItem;
class ResourceCounterStrip;
class ResourcesClaim;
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

    static constexpr float REWARD_NOTE_WIDTH = 420.0f;
    static constexpr float REWARD_NOTE_HEIGHT = 96.0f;
    static constexpr float REWARD_NOTE_SECONDS = 1.6f;
    // The card under the header the counters go into, and the layer above
    // everything where the pieces fly and the note shows.
    engine::SceneObject* countersArea = nullptr;
    engine::SceneObject* flightLayer = nullptr;
    engine::SceneObject* rewardNote = nullptr;
    engine::Label* rewardNoteText = nullptr;
    ResourceCounterStrip* counters = nullptr;
    ResourcesClaim* bonusClaim = nullptr;

    // The journey's bonus is paid through `claim` from now on, its pieces
    // flying into `strip`.
    void PayBonusThrough(ResourcesClaim& claim, ResourceCounterStrip& strip);
    // Stores the lines whole and flies them from `startPoint` (canvas
    // reference pixels) into the counters.
    void ClaimBonus(const std::vector<ResourceData>& lines, engine::Vec2 startPoint);
    bool ShowsRewardNote() const;

    void Show(Callback callBack) override;

    // Rebuilds the visible nodes and scrolls to the current pack.
    void RefreshMap();
    // The node that shows level `levelNumber` now, if it is in view.
    JourneyNodeItem* NodeOfLevel(int levelNumber) const;

private:
    engine::Routine AfterScrollToCurrentPack();
    void ShowProgress();
    void CentreOnCurrentNode();
    void PlayEntranceOfCurrentNode();
    void ObtainBonusOfWonLevel();
    void ShowRewardNote(const std::vector<ResourceData>& lines, engine::Vec2 boxCentre);
    engine::RoutineId afterScroll = 0;
    engine::Tween noteTween;
};
