#include "calendar/JourneyMapScreen.h"

#include <string>

#include <algorithm>

#include "calendar/JourneyNodeItem.h"
#include "calendar/JourneyPackItem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "play/JourneyGameMode.h"
#include "progression/ResourcesClaim.h"
#include "ui/ExpandableListHandler.h"
#include "ui/GiftBoxObtainRewards.h"
#include "ui/ResourceCounterStrip.h"
#include "ui/ScrollObjectPool.h"

namespace {
// Where the pieces of a box out of view start.
constexpr engine::Vec2 MAP_CENTRE{540.0f, 1068.0f};
// The note stands this far above the box's centre, and this far in from
// the sides of the screen.
constexpr float NOTE_ABOVE_BOX = 120.0f;
constexpr float NOTE_SIDE_MARGIN = 36.0f;
constexpr float NOTE_POP_SECONDS = 0.2f;
constexpr float NOTE_FADE_SECONDS = 0.3f;
}  // namespace

void JourneyMapScreen::Show(Callback callBack) {
    UIScreen::Show(std::move(callBack));
    RefreshMap();
    if (afterScroll) StopRoutine(afterScroll);
    afterScroll = StartRoutine(AfterScrollToCurrentPack());
}

// The list reaches the current pack over a few frames and gives its nodes
// on the way; the node that moves or opens its box exists only then.
engine::Routine JourneyMapScreen::AfterScrollToCurrentPack() {
    while (list && list->expandableListHandler && list->expandableListHandler->IsExpandingOrCollapsing())
        co_await engine::NextFrame{};
    afterScroll = 0;
    CentreOnCurrentNode();
    PlayEntranceOfCurrentNode();
    ObtainBonusOfWonLevel();
}

void JourneyMapScreen::RefreshMap() {
    if (!list) return;
    // The list measures its viewport: the layout must know the screen's size.
    if (engine::UiRoot* root = engine::UiRoot::Of(Object())) root->UpdateLayout();
    list->OnLoadScrollObjectPooling();
    ShowProgress();
}

void JourneyMapScreen::ShowProgress() {
    const int total = container.Road().TotalNodes();
    const int done = container.CurrentIndex();
    if (progressText) progressText->text = std::to_string(done) + " / " + std::to_string(total);
    if (everyLevelDone) everyLevelDone->SetActive(container.IsEveryLevelDone());
}

JourneyNodeItem* JourneyMapScreen::NodeOfLevel(int levelNumber) const {
    ExpandableListHandler* handler = list ? list->expandableListHandler.get() : nullptr;
    if (!handler) return nullptr;
    for (int row = 0; row < handler->DataCount(); ++row) {
        auto* pack = dynamic_cast<JourneyPackItem*>(handler->ItemAt(row));
        if (!pack) continue;
        for (JourneyNodeItem* node : pack->Nodes())
            if (node->levelIndex == levelNumber) return node;
    }
    return nullptr;
}

// The list centres the current pack; the map then centres the current node
// itself, so that the node before it, whose box may be about to open, is in
// view as well (one pack's length holds two nodes a pack apart).
void JourneyMapScreen::CentreOnCurrentNode() {
    engine::ScrollArea* scroll = list ? list->scrollRect : nullptr;
    const int level = std::min(container.CurrentIndex() + 1, container.Road().TotalNodes());
    JourneyNodeItem* node = NodeOfLevel(level);
    if (!scroll || !node) return;
    const engine::Vec2 position = scroll->ScrollPosition();
    const float nodeCentre = node->Object().Layout().anchoredPosition.y;
    scroll->SetScrollPosition({position.x, nodeCentre - scroll->ViewportSize().y * 0.5f});
}

// Only a road that moved on since the last showing: opening the map from
// the menu shows the current node as it is.
void JourneyMapScreen::PlayEntranceOfCurrentNode() {
    const int current = container.CurrentIndex();
    const bool movedOn = lastShownCurrent >= 0 && current > lastShownCurrent;
    lastShownCurrent = current;
    if (!movedOn) return;
    if (JourneyNodeItem* node = NodeOfLevel(current + 1)) node->PlayBecomeCurrentAnimation();
}

// The box and the start point are the node's as the map shows it now: the
// node that was tapped may have been set up for another level since.
// A bonus won before the app was killed, with its box still closed, is
// handed out on this showing too, one a showing.
void JourneyMapScreen::ObtainBonusOfWonLevel() {
    if (!journeyMode || journeyMode->IsPlaying()) return;
    if (!journeyMode->HasBonusToObtain()) journeyMode->OweBonusOf(journeyMode->FirstUnpaidBonusLevel());
    if (!journeyMode->HasBonusToObtain()) return;
    JourneyNodeItem* node = NodeOfLevel(journeyMode->levelIndex);
    journeyMode->giftBoxObtainRewards = node ? node->giftBoxObtainRewards : nullptr;
    journeyMode->pointObtainRewards = node ? node->RewardPoint() : MAP_CENTRE;
    journeyMode->OnObtainRewardsLevelBonus();
}

void JourneyMapScreen::PayBonusThrough(ResourcesClaim& claim, ResourceCounterStrip& strip) {
    bonusClaim = &claim;
    counters = &strip;
    if (!journeyMode) return;
    journeyMode->resourcesObtainRewards = [this](const std::vector<ResourceData>& lines, engine::Vec2 start) {
        ClaimBonus(lines, start);
    };
}

// Granted in the frame the mode writes the box's flag, so an app killed
// while the pieces fly has the reward stored and the box open.
void JourneyMapScreen::ClaimBonus(const std::vector<ResourceData>& lines, engine::Vec2 startPoint) {
    if (!bonusClaim) return;
    bonusClaim->SetResources(lines);
    bonusClaim->SetAnimationSlots(counters ? counters->FlightsFor(lines)
                                           : std::vector<ResourceSplitAmountAnimation*>{});
    bonusClaim->SetStartPoint(startPoint);
    bonusClaim->OnClaimResources();
    ShowRewardNote(lines, startPoint);
}

bool JourneyMapScreen::ShowsRewardNote() const {
    return rewardNote && rewardNote->ActiveInHierarchy();
}

// What the box held, in a pill above it while its pieces leave: it pops in,
// stays a moment and fades, and never takes a tap.
void JourneyMapScreen::ShowRewardNote(const std::vector<ResourceData>& lines, engine::Vec2 boxCentre) {
    if (!rewardNote || !rewardNoteText || !flightLayer || lines.empty()) return;
    noteTween.Kill();
    rewardNoteText->SetText(ResourcesClaim::DisplayText(lines));
    // In the layer's own coordinates, kept clear of the screen's sides.
    engine::Rect layer{0.0f, 0.0f, 1080.0f, 1920.0f};
    if (engine::UiRoot* root = engine::UiRoot::Of(Object()))
        if (auto rect = root->WorldRect(*flightLayer)) layer = *rect;
    const float half = REWARD_NOTE_WIDTH * 0.5f;
    const engine::Vec2 at{
        std::clamp(boxCentre.x - layer.x, NOTE_SIDE_MARGIN + half, layer.width - NOTE_SIDE_MARGIN - half),
        boxCentre.y - layer.y - NOTE_ABOVE_BOX};
    rewardNote->Layout().anchoredPosition = at;
    rewardNote->Layout().scale = {0.6f, 0.6f};
    rewardNote->SetActive(true);
    engine::CanvasGroup* fade = rewardNote->GetComponent<engine::CanvasGroup>();
    if (fade) fade->alpha = 1.0f;
    engine::SceneObject* note = rewardNote;
    noteTween = engine::Tweens::Scale(*note, 1.0f, NOTE_POP_SECONDS)
                    .SetEase(engine::Ease::OutBack)
                    .OnComplete([this, note, fade] {
                        if (!fade) return;
                        noteTween = engine::Tweens::Fade(*fade, 0.0f, NOTE_FADE_SECONDS)
                                        .SetDelay(REWARD_NOTE_SECONDS)
                                        .OnComplete([note] { note->SetActive(false); });
                    });
}
