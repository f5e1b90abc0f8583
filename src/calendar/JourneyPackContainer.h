#pragma once
// The journey map's data source: the packs of the road as rows of the map's
// list, and (as an int holder) the row of the pack that holds the current
// level, for scrolling the map to it. Also the one place that knows the
// status of a node.
#include <any>
#include <vector>

#include "calendar/JourneyPack.h"
#include "play/JourneyRoad.h"
#include "shared/IVariable.h"
#include "ui/IGetScrollItems.h"

class GameEventObjectDataTypeSO;
class IntVariableSaveAndLoadData;

enum class JourneyNodeStatus { Done, Current, Locked };

class JourneyPackContainer : public IGetScrollItems, public IVariable<int> {
public:
    static constexpr const char* KEY_JOURNEY_LEVEL_BONUS_OBTAIN_REWARDS =
        JourneyRoad::KEY_JOURNEY_LEVEL_BONUS_OBTAIN_REWARDS;

    int packPool = 20;
    int nodesOnPack = 3;
    GameEventObjectDataTypeSO* evtPlaySudokuGame = nullptr;
    IntVariableSaveAndLoadData* lastLevelJourney = nullptr;

    // Built once (only when packPool > 0), then the cached list.
    std::vector<std::any> GetItems() override;
    // The list row of the current level's pack, kept on the list: the top
    // node and the end of the road scroll to the top pack.
    int GetValue() const override;
    void SetValue(int) override {}
    void ResetJourney() const;

    JourneyRoad Road() const;
    // The current level's 0-based index, clamped to the road.
    int CurrentIndex() const;
    JourneyNodeStatus StatusOf(int nodeIndex) const;
    bool IsEveryLevelDone() const { return CurrentIndex() >= Road().TotalNodes(); }
    // A node's index from its position counted from the top of the map (0 is
    // the extra node above the top pack): totalNoteItems - 1 - position.
    static int NodeIndexOf(int position, int totalNoteItems) { return totalNoteItems - 1 - position; }
    // The position of place i (0 = the pack's bottom place) of list row k.
    static int PositionOf(int row, int place, int nodesOnPack) { return nodesOnPack * (row + 1) - place; }

private:
    std::vector<std::any> scrollItems;
    mutable int lastClampedValue = 0;
};
