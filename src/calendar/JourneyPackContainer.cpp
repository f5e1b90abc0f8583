/*
 * Turns the road's settings and the stored level into list rows, the row to scroll to and each
 * node's status. All of these go through CurrentIndex, so they agree on the clamped level.
 */
#include "calendar/JourneyPackContainer.h"

#include <algorithm>

#include "shared/IntVariableSaveAndLoadData.h"

std::vector<std::any> JourneyPackContainer::GetItems() {
    // Rows are cached and point back to this container, so it must stay at its address.
    if (scrollItems.empty() && packPool > 0) {
        const int total = Road().TotalNodes();
        for (int k = 0; k < packPool; ++k) scrollItems.emplace_back(JourneyPack{k, total, nodesOnPack, this});
    }
    return scrollItems;
}

JourneyRoad JourneyPackContainer::Road() const {
    JourneyRoad road;
    road.packPool = packPool;
    road.nodesOnPack = nodesOnPack;
    return road;
}

// Every node asks; a damaged value is logged once, not once per node.
int JourneyPackContainer::CurrentIndex() const {
    const int stored = lastLevelJourney ? lastLevelJourney->GetValue() : 0;
    const bool firstTime = stored != lastClampedValue;
    lastClampedValue = stored;
    return Road().ClampCurrentIndex(stored, firstTime);
}

int JourneyPackContainer::GetValue() const {
    if (packPool <= 0 || nodesOnPack <= 0) return 0;
    // With 20 packs of 3, index 7 lies in pack 2 from the bottom, row 17; index 60 would give -1
    // and is kept on row 0.
    return std::clamp(packPool - 1 - CurrentIndex() / nodesOnPack, 0, packPool - 1);
}

void JourneyPackContainer::ResetJourney() const {
    Road().ResetBonusFlags();
}

JourneyNodeStatus JourneyPackContainer::StatusOf(int nodeIndex) const {
    const int current = CurrentIndex();
    // Past the road's end no node matches, and all are done.
    if (nodeIndex == current) return JourneyNodeStatus::Current;
    return nodeIndex > current ? JourneyNodeStatus::Locked : JourneyNodeStatus::Done;
}
