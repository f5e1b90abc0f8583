/*
 * Turns an amount into icons that fly to a counter and report their shares to the resource as they
 * land. Play records the whole amount in notLanded, the Fly coroutine launches the pieces, and
 * Land takes each share off that record. Disabling the component reports whatever is still
 * recorded in one go. flightGeneration keeps the two paths apart: a landing from a flight that was
 * cut short carries an older number and is ignored.
 */
#include "progression/ResourceSplitAmountAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "progression/Resource.h"

std::vector<int> ResourceSplitAmountAnimation::SplitAmount(int amount, int pieces) {
    if (amount <= 0) return {};
    if (pieces <= 1 || amount < pieces) return {amount};
    // For 10 in 4 pieces, each is 2: three pieces of 2 are made and the last carries 4. The amount
    // is at least the piece count here, so no piece is zero.
    const int each = amount / pieces;
    std::vector<int> split(static_cast<std::size_t>(pieces - 1), each);
    const int rest = amount - each * (pieces - 1);
    if (rest > 0) split.push_back(rest);
    return split;
}

void ResourceSplitAmountAnimation::Play(Resource& resource, int amount, engine::Vec2 startPoint,
                                        std::function<void()> callback) {
    onBeginAnimation.Invoke();
    // Recorded before the active check, because LandEverything pays from this list and must also
    // cover an amount whose flight never starts.
    notLanded.emplace_back(&resource, amount);
    if (!Object().ActiveInHierarchy()) {
        LandEverything();
        if (callback) callback();
        return;
    }
    StartRoutine(
        Fly(&resource, SplitAmount(amount, amountResourceItemPool), startPoint, std::move(callback)));
}

engine::Routine ResourceSplitAmountAnimation::Fly(Resource* resource, std::vector<int> pieces,
                                                  engine::Vec2 start, std::function<void()> callback) {
    const int flight = flightGeneration;
    if (delay > 0.0f) co_await engine::WaitSeconds{delay};
    const engine::Vec2 from = ToLayer(start);
    const engine::Vec2 to = ToLayer(TargetPoint());
    for (int amount : pieces) {
        engine::SceneObject& piece = TakePiece(*resource);
        piece.Layout().PlaceCentered(from.x, from.y, PIECE_SIZE, PIECE_SIZE);
        piece.Layout().scale = {0.6f, 0.6f};
        // The count is shared by all flights of this component, so when two overlap, the wait
        // after the loop ends only once the pieces of both are down.
        ++inFlight;
        engine::SceneObject* moving = &piece;
        // The move is started from the completion of the scaling, so a piece reaches full size
        // before it leaves, and Land runs only after both tweens.
        engine::Tweens::Scale(piece, 1.0f, JUMP_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this, moving, resource, amount, to, flight] {
                engine::Tweens::AnchorPos(*moving, to, MOVE_SECONDS)
                    .SetEase(engine::Ease::InOutQuad)
                    .OnComplete(
                        [this, moving, resource, amount, flight] { Land(resource, moving, amount, flight); });
            });
        co_await engine::WaitSeconds{delayedCreateResourceItem};
    }
    while (inFlight > 0) co_await engine::NextFrame{};
    if (duration > 0.0f) co_await engine::WaitSeconds{duration};
    onFinish.Invoke();
    if (callback) callback();
}

engine::SceneObject& ResourceSplitAmountAnimation::TakePiece(const Resource& resource) {
    engine::SceneObject* piece = nullptr;
    // An inactive piece is free for reuse. A new one is made only when all are in use, so the pool
    // grows to the largest number needed at once.
    for (engine::SceneObject* candidate : pool)
        if (!candidate->ActiveSelf()) piece = candidate;
    if (!piece) {
        engine::SceneObject& layer = flightLayer ? *flightLayer : Object();
        piece = &layer.AddChild("resource_piece");
        auto& image = piece->AddComponent<engine::Image>();
        image.raycastTarget = false;
        if (stylePiece) stylePiece(*piece);
        pool.push_back(piece);
    }
    piece->SetActive(true);
    // Set on every take, since a reused piece may last have shown the icon of another resource.
    piece->GetComponent<engine::Image>()->sprite = resource.GetResourceIconColor();
    return *piece;
}

void ResourceSplitAmountAnimation::Land(Resource* resource, engine::SceneObject* piece, int amount,
                                        int flight) {
    // A stale landing has to leave before anything is touched: LandEverything has already reset
    // inFlight and reported this share, and the piece may be flying again for a newer flight.
    if (flight != flightGeneration) return;
    --inFlight;
    piece->SetActive(false);
    for (auto it = notLanded.begin(); it != notLanded.end(); ++it) {
        if (it->first != resource) continue;
        it->second -= amount;
        if (it->second <= 0) notLanded.erase(it);
        break;
    }
    if (resource) resource->ClaimPieceLanded(amount);
}

void ResourceSplitAmountAnimation::OnDisable() {
    LandEverything();
}

void ResourceSplitAmountAnimation::LandEverything() {
    ++flightGeneration;
    inFlight = 0;
    for (engine::SceneObject* piece : pool) piece->SetActive(false);
    // The list is moved out before any resource is told, so code reached from ClaimPieceLanded can
    // start a new flight without disturbing this loop.
    auto rest = std::move(notLanded);
    notLanded.clear();
    for (auto& [resource, amount] : rest)
        if (resource && amount > 0) resource->ClaimPieceLanded(amount);
}

engine::Vec2 ResourceSplitAmountAnimation::TargetPoint() const {
    engine::UiRoot* root = engine::UiRoot::Current();
    if (root && target && target->ActiveInHierarchy()) {
        root->UpdateLayout();
        if (auto rect = root->WorldRect(*target)) return rect->Center();
    }
    // No counter on screen: the pieces fly up and away.
    return {540.0f, 0.0f};
}

// Subtracts the layer's origin: canvas point (540, 960) in a layer at (40, 100) becomes (500,
// 860). Without a root or a rectangle the point is returned unchanged.
engine::Vec2 ResourceSplitAmountAnimation::ToLayer(engine::Vec2 canvasPoint) const {
    engine::UiRoot* root = engine::UiRoot::Current();
    const engine::SceneObject& layer = flightLayer ? *flightLayer : Object();
    if (root)
        if (auto rect = root->WorldRect(layer)) return {canvasPoint.x - rect->x, canvasPoint.y - rect->y};
    return canvasPoint;
}
