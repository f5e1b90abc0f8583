#pragma once
// The flight of one reward line: the amount split into a few pieces, each an
// icon of the resource that jumps at the start point and flies to the
// resource's counter (target). The line is already stored when the flight
// begins (ResourcesClaim); each landing piece only moves the counter on
// (Resource::ClaimPieceLanded), so a quit in mid-flight loses nothing.
//
//   flight.Play(resource, amount, startPoint, [] { /* every piece landed */ });
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneHook.h"

class Resource;
namespace engine {
class SceneObject;
}

class ResourceSplitAmountAnimation : public engine::Component {
public:
    static constexpr float PIECE_SIZE = 96.0f;
    static constexpr float JUMP_SECONDS = 0.18f;
    static constexpr float MOVE_SECONDS = 0.55f;

    float delay = 0.1f;
    float duration = 0.2f;  // the wait after the last piece, before `onFinish`
    float delayedCreateResourceItem = 0.08f;
    int amountResourceItemPool = 4;
    // Where the pieces are made (a layer above the screens) and where they fly.
    engine::SceneObject* flightLayer = nullptr;
    engine::SceneObject* target = nullptr;
    // Runs once on each piece as it is made (its colour: the icons are
    // white line art, tinted by whoever shows them).
    std::function<void(engine::SceneObject& piece)> stylePiece;
    engine::SceneHook<> onBeginAnimation;
    engine::SceneHook<> onFinish;

    // n pieces of floor(amount / n) and the rest in the last one; an amount
    // below n flies as one piece. The pieces always add up to the amount.
    static std::vector<int> SplitAmount(int amount, int pieces);

    void Play(Resource& resource, int amount, engine::Vec2 startPoint, std::function<void()> callback);
    // Pieces still in the air.
    int PiecesInFlight() const { return inFlight; }
    // A flight cut short (its popup closed, the object turned off) lands
    // whatever is left at once, so the counters never stay behind.
    void OnDisable() override;

private:
    engine::Routine Fly(Resource* resource, std::vector<int> pieces, engine::Vec2 start,
                        std::function<void()> callback);
    engine::SceneObject& TakePiece(const Resource& resource);
    void Land(Resource* resource, engine::SceneObject* piece, int amount, int flight);
    void LandEverything();
    engine::Vec2 TargetPoint() const;
    engine::Vec2 ToLayer(engine::Vec2 canvasPoint) const;

    std::vector<engine::SceneObject*> pool;
    // What each resource still has to receive from this slot's flights.
    std::vector<std::pair<Resource*, int>> notLanded;
    int inFlight = 0;
    int flightGeneration = 0;
};
