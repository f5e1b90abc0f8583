#include "calendar/JourneyMapScreen.h"

#include <string>

#include "calendar/JourneyGiftBox.h"
#include "calendar/JourneyNodeItem.h"
#include "calendar/JourneyPackItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "play/JourneyGameMode.h"
#include "ui/ExpandableListHandler.h"
#include "ui/ScrollObjectPool.h"

namespace {
// Where the pieces of a box out of view start.
constexpr engine::Vec2 MAP_CENTRE{540.0f, 1068.0f};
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
