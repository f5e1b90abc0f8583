#pragma once
// One pack of the journey map: a stretch of the winding road through its
// own scenery, with the places of its level nodes. The nodes come from the
// pack's pool and live on the list's content, so that every node draws over
// every pack's art; they go back to the pool when the pack leaves the view.
#include <any>
#include <vector>

#include "calendar/JourneyPack.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "ui/ScrollObject.h"

class JourneyNodeItem;
class PoolsSceneBehaviour;

class JourneyPackItem : public ScrollObject {
public:
    static constexpr float WIDTH = 1080.0f;
    static constexpr float HEIGHT = 960.0f;
    static constexpr int SCENERY_VARIANTS = 3;

    // Node centres in the pack, bottom place first.
    std::vector<engine::Vec2> pointsPlaceNodeItems{{290.0f, 780.0f}, {780.0f, 540.0f}, {310.0f, 300.0f}};
    // The extra node above the top pack: the end of the road.
    engine::Vec2 pointPlaceLastNode{386.0f, 114.0f};
    PoolsSceneBehaviour* journeyNodePool = nullptr;
    JourneyPack journeyPack;
    engine::SceneObject* scenery = nullptr;

    // A list row: the art layers and the node pool.
    static ScrollObject& Build(engine::SceneObject& object);

    void Setup(const std::any& dataObject, bool isExpanded) override;
    void Removed() override;

    const std::vector<JourneyNodeItem*>& Nodes() const { return nodes; }

private:
    void ReturnNodes();
    void PlaceNode(int position, engine::Vec2 place);
    engine::SceneObject* NodeLayer() const;

    std::vector<JourneyNodeItem*> nodes;
};
