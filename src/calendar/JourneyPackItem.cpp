/*
 * Draws one pack of the road and fills it with level nodes borrowed from the pack's own pool.
 * Setup returns the old nodes, changes the scenery and places new ones; Removed hands them back.
 * The nodes hang on the list's content, not on the pack, so they have to be placed and returned by
 * hand.
 */
#include "calendar/JourneyPackItem.h"

#include <string>

#include "calendar/JourneyNodeItem.h"
#include "calendar/JourneyPackContainer.h"
#include "engine/ui/Image.h"
#include "ui/PoolsSceneBehaviour.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

engine::Image& ArtLayer(engine::SceneObject& pack, const char* name, const std::string& sprite, const char* role) {
    engine::SceneObject& layer = pack.AddChild(name);
    layer.Layout().Stretch();
    auto& image = UiKit::Icon(layer, sprite, role);
    // The art is stretched to the whole row, so the road reaches both edges and meets the next
    // pack.
    image.preserveAspect = false;
    return image;
}

std::string ScenerySprite(int packId) {
    return "Journey/pack_scenery_" + std::to_string(packId % JourneyPackItem::SCENERY_VARIANTS) + ".svg";
}

}  // namespace

ScrollObject& JourneyPackItem::Build(engine::SceneObject& object) {
    auto& pack = object.AddComponent<JourneyPackItem>();
    pack.scenery = &ArtLayer(object, "scenery", ScenerySprite(0), "journey_scenery").Object();
    ArtLayer(object, "road_edge", "Journey/road_edge.svg", "toggle_off");
    ArtLayer(object, "road", "Journey/road.svg", ThemeColors::SURFACE);
    ArtLayer(object, "road_trail", "Journey/road_trail.svg", "journey_trail");
    engine::SceneObject& pool = object.AddChild("node_pool");
    // Kept inactive, so nodes resting in the pool do not show.
    pool.SetActive(false);
    pack.journeyNodePool = &pool.AddComponent<PoolsSceneBehaviour>();
    pack.journeyNodePool->numPoolsStart = 0;
    pack.journeyNodePool->templateName = "node";
    pack.journeyNodePool->templateBuilder = &JourneyNodeItem::Build;
    pack.journeyNodePool->poolContainer = &pool;
    return pack;
}

// The list's content: two levels above the pack (pack -> placeholder -> content).
engine::SceneObject* JourneyPackItem::NodeLayer() const {
    engine::SceneObject* placeholder = Object().Parent();
    return placeholder ? placeholder->Parent() : nullptr;
}

void JourneyPackItem::Setup(const std::any& dataObject, bool /*isExpanded*/) {
    const auto* pack = std::any_cast<JourneyPack>(&dataObject);
    // Comes before the check, so a row with unexpected data ends up empty instead of keeping old
    // nodes.
    ReturnNodes();
    if (!pack) return;
    journeyPack = *pack;
    if (scenery)
        if (auto* image = scenery->GetComponent<engine::Image>()) image->sprite = ScenerySprite(pack->packId);
    const int places = static_cast<int>(pointsPlaceNodeItems.size());
    // Stops at the shorter of the two counts. Row 19 with 3 nodes gets positions 60, 59 and 58,
    // from the bottom up.
    for (int i = 0; i < places && i < pack->nodesOnPack; ++i)
        PlaceNode(JourneyPackContainer::PositionOf(pack->packId, i, pack->nodesOnPack), pointsPlaceNodeItems[i]);
    if (pack->packId == 0) PlaceNode(0, pointPlaceLastNode);
}

void JourneyPackItem::PlaceNode(int position, engine::Vec2 place) {
    engine::SceneObject* layer = NodeLayer();
    engine::SceneObject* placeholder = Object().Parent();
    if (!layer || !journeyNodePool) return;
    JourneyNodeItem* node = journeyNodePool->GetObjectPool<JourneyNodeItem>(*layer);
    if (!node) return;
    // `place` is relative to the pack: with the placeholder at y 900, a place at y 100 lands at
    // 1000 in the content. A layer is found only through a placeholder, so the check above covers
    // both.
    const float top = placeholder->Layout().anchoredPosition.y;
    node->Object().Layout().PlaceCentered(place.x, top + place.y, JourneyNodeItem::SIZE, JourneyNodeItem::SIZE);
    node->Setup(position, journeyPack);
    nodes.push_back(node);
}

void JourneyPackItem::Removed() {
    ReturnNodes();
}

void JourneyPackItem::ReturnNodes() {
    if (journeyNodePool)
        for (JourneyNodeItem* node : nodes) journeyNodePool->ReturnObjectToPool(node->Object());
    nodes.clear();
}
