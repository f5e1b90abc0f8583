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

void JourneyMapScreen::Show(Callback callBack) {
    UIScreen::Show(std::move(callBack));
    RefreshMap();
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
void JourneyMapScreen::ObtainBonusOfWonLevel() {
    if (!journeyMode || !journeyMode->HasBonusToObtain()) return;
    JourneyNodeItem* node = NodeOfLevel(journeyMode->levelIndex);
    journeyMode->giftBoxObtainRewards = node ? node->giftBoxObtainRewards : nullptr;
    if (node) journeyMode->pointObtainRewards = node->RewardPoint();
    journeyMode->OnObtainRewardsLevelBonus();
}
