#pragma once
// One pack of the journey map, the data of one row of the map's list. Row 0
// is drawn at the top: the packs count down to the road's first levels at
// the bottom.
class JourneyPackContainer;

struct JourneyPack {
    int packId = 0;
    int totalNoteItems = 0;  // every node of the map
    int nodesOnPack = 0;
    // Shared by every pack: the play channel and the current level.
    JourneyPackContainer* container = nullptr;
};
