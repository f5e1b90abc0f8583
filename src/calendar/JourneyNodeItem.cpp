/*
 * Builds a level node once with every look it may need and then dresses it for one level after
 * another, because nodes are pooled. Setup turns a map position into a level, chooses the normal
 * or the bonus look, binds the tap afresh and lets SetNodeStatus switch faces and marks by the
 * container's status. A tap on the current node raises the play channel with a payload that
 * carries the gift box, the reward's start point and an action that marks the bonus as obtained.
 * Whatever a former level can leave on the node has to be reset in Setup.
 */
#include "calendar/JourneyNodeItem.h"

#include "calendar/JourneyPackContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UiRoot.h"
#include "play/JourneyPlayPayload.h"
#include "play/JourneyRoad.h"
#include "shared/GameEventObjectDataTypeSO.h"
#include "ui/GiftBoxObtainRewards.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

namespace {

// Less than half of the 136 px face, so the bonus face stays a rounded square; the normal look
// uses the full half, 68, and becomes a circle.
constexpr float BONUS_RADIUS = 44.0f;
constexpr float RING = 8.0f;
constexpr float MARK = 64.0f;
// These serve as object names in BuildLook and as search keys in ShowFace, so both must go on
// using the same constants.
constexpr const char* FACE_DONE = "done";
constexpr const char* FACE_CURRENT = "current";
constexpr const char* FACE_LOCKED = "locked";

engine::SceneObject& Centered(engine::SceneObject& parent, std::string name, float size) {
    // Counts on a parent as large as the node: a face gets (176 - 136) / 2 = 20 px on each side, a
    // mark (176 - 64) / 2 = 56.
    const float inset = (JourneyNodeItem::SIZE - size) * 0.5f;
    return UiKit::Child(parent, std::move(name), inset, inset, size, size);
}

// The three faces of one look; the status shows one of them.
engine::SceneObject& BuildLook(engine::SceneObject& node, const char* name, float radius) {
    engine::SceneObject& look = node.AddChild(name);
    look.Layout().Stretch();
    UiKit::Panel(Centered(look, FACE_DONE, JourneyNodeItem::FACE), ThemeColors::ACCENT, radius).raycastTarget =
        false;
    engine::SceneObject& current = Centered(look, FACE_CURRENT, JourneyNodeItem::FACE);
    UiKit::Panel(current, ThemeColors::ACCENT, radius).raycastTarget = false;
    engine::SceneObject& locked = Centered(look, FACE_LOCKED, JourneyNodeItem::FACE);
    UiKit::Panel(locked, ThemeColors::SURFACE, radius).raycastTarget = false;
    // The edge is a child of the locked face, so switching the face also switches its outline.
    engine::SceneObject& edge = locked.AddChild("edge");
    edge.Layout().Stretch();
    auto& outline = UiKit::Panel(edge, "toggle_off", radius);
    outline.outlineWidth = RING;
    outline.raycastTarget = false;
    return look;
}

// Marks hang on the node and not on a look, so one check and one lock serve both the normal and
// the bonus look.
engine::SceneObject& BuildMark(engine::SceneObject& node, const char* name, const char* sprite, const char* role) {
    engine::SceneObject& mark = Centered(node, name, MARK);
    UiKit::Icon(mark, sprite, role);
    return mark;
}

}  // namespace

void JourneyNodeItem::Build(engine::SceneObject& object) {
    object.Layout().PlaceCentered(0.0f, 0.0f, SIZE, SIZE);
    auto& node = object.AddComponent<JourneyNodeItem>();
    // The whole node takes the tap, also around the face.
    object.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.0f};
    node.buttonClicked = &object.AddComponent<engine::Button>();

    // Added before the looks so that it lies behind the stone. It reaches 12 px past the node on
    // each side: 176 + 24 = 200 wide with radius 100, a full circle. The ring inside is inset by
    // the same 12 px, back to the node's own size.
    engine::SceneObject& glow = object.AddChild("highlight");
    glow.Layout().Stretch(-12.0f, -12.0f, -12.0f, -12.0f);
    UiKit::Panel(glow, ThemeColors::ACCENT_SOFT, (SIZE + 24.0f) * 0.5f).raycastTarget = false;
    engine::SceneObject& ring = glow.AddChild("ring");
    ring.Layout().Stretch(12.0f, 12.0f, 12.0f, 12.0f);
    auto& ringImage = UiKit::Panel(ring, ThemeColors::ACCENT, SIZE * 0.5f);
    ringImage.outlineWidth = RING;
    ringImage.raycastTarget = false;
    node.highLightObj = &glow;

    // Both looks are always built, since a pooled node can be a normal level now and a bonus level
    // after the next Setup.
    node.levelNormalObj = &BuildLook(object, "level_normal", FACE * 0.5f);
    node.levelBonusObj = &BuildLook(object, "level_bonus", BONUS_RADIUS);
    node.completeObj = &BuildMark(object, "complete", "Icons/check.svg", ThemeColors::ON_ACCENT);
    node.lockedObj = &BuildMark(object, "locked", "Icons/lock.svg", ThemeColors::TEXT_SECONDARY);
    node.levelText = &UiKit::PlainText(Centered(object, "level_text", FACE), "", UiKit::POPUP_TITLE, true,
                                       ThemeColors::ON_ACCENT);

    // On the stone's upper right, a little over its edge.
    const float giftCentreX = SIZE - GIFT_BOX_SIZE * 0.1f;
    const float giftCentreY = GIFT_BOX_SIZE * 0.15f;
    // The box's centre is at (166.4, 14.4), so its top left corner is at (118.4, -33.6): it stands
    // out above the node's top and past its right side.
    node.giftBoxObtainRewards =
        &GiftBoxObtainRewards::Build(object, "gift_box", giftCentreX - GIFT_BOX_SIZE * 0.5f,
                                     giftCentreY - GIFT_BOX_SIZE * 0.5f, GIFT_BOX_SIZE, false);
}

void JourneyNodeItem::Setup(int position, const JourneyPack& pack) {
    journeyPack = pack;
    // Positions count down the map while levels count up the road. With 61 nodes, position 0 gives
    // index 60 and level 61, position 60 gives index 0 and level 1.
    const int nodeIndex = JourneyPackContainer::NodeIndexOf(position, pack.totalNoteItems);
    levelIndex = nodeIndex + 1;
    Object().SetName(NAME_PREFIX + std::to_string(levelIndex));
    levelText->text = std::to_string(levelIndex);
    // The bonus rule takes the level counted from 1, the stored flags below take the index counted
    // from 0. Without a container the node counts as a normal level.
    isLevelBonus = pack.container && pack.container->Road().IsBonusLevel(levelIndex);
    levelBonusObj->SetActive(isLevelBonus);
    levelNormalObj->SetActive(!isLevelBonus);
    keyPrefixJourneyItem = JourneyRoad::BonusFlagKey(nodeIndex);
    giftBoxObtainRewards->Object().SetActive(isLevelBonus);
    if (isLevelBonus) giftBoxObtainRewards->VisibleCompletedObjsImmediately(JourneyRoad::IsBonusObtained(nodeIndex));
    // Clearing first keeps a reused node from running its tap once per former Setup. Binding again
    // also arms a node whose tap was already spent in PlayJourneyClicked.
    buttonClicked->onClick.Clear();
    buttonClicked->onClick.Bind([this] { PlayJourneyClicked(); });
    // Setup sets no scale of its own; it relies on this to leave no entrance of the former level
    // running on the reused node.
    StopEntrance();
    SetNodeStatus(nodeIndex);
}

void JourneyNodeItem::ShowFace(engine::SceneObject& look, JourneyNodeStatus status) const {
    if (auto* face = look.Find(FACE_DONE)) face->SetActive(status == JourneyNodeStatus::Done);
    if (auto* face = look.Find(FACE_CURRENT)) face->SetActive(status == JourneyNodeStatus::Current);
    if (auto* face = look.Find(FACE_LOCKED)) face->SetActive(status == JourneyNodeStatus::Locked);
}

// `index` counts from 0. Exactly one of number, lock and check shows: the number on the current
// node, the lock ahead of it, the check behind it. Both looks are updated, the hidden one too, and
// without a container the node is locked.
void JourneyNodeItem::SetNodeStatus(int index) {
    const JourneyNodeStatus status =
        journeyPack.container ? journeyPack.container->StatusOf(index) : JourneyNodeStatus::Locked;
    isCurrent = status == JourneyNodeStatus::Current;
    isLocked = status == JourneyNodeStatus::Locked;
    highLightObj->SetActive(isCurrent);
    levelText->Object().SetActive(isCurrent);
    lockedObj->SetActive(isLocked);
    completeObj->SetActive(status == JourneyNodeStatus::Done);
    ShowFace(*levelNormalObj, status);
    ShowFace(*levelBonusObj, status);
}

void JourneyNodeItem::PlayJourneyClicked() {
    // Every check comes before the handler is cleared, so a tap that cannot start a level does not
    // use up the node's one play event.
    if (!isCurrent || !journeyPack.container) return;
    GameEventObjectDataTypeSO* channel = journeyPack.container->evtPlaySudokuGame;
    if (!channel) return;
    // One play event per set-up: a second quick tap must not start the level twice.
    buttonClicked->onClick.Clear();
    // The node may be set up for another level by the time the reward is
    // handed out; the action marks the level it was made for.
    const int nodeIndex = NodeIndex();
    // The start point is measured now, at the tap, and travels as a plain value. The action holds
    // only the index, not the node.
    JourneyPlayPayload payload{
        levelIndex, isLevelBonus, giftBoxObtainRewards, RewardPoint(),
        std::make_shared<JourneyPlayPayload::Action>([nodeIndex] { JourneyRoad::MarkBonusObtained(nodeIndex); })};
    channel->Raise(payload.ToAny());
}

// Marks the level the node shows at the time of the call, unlike the payload's action, which keeps
// the index from the tap.
void JourneyNodeItem::OnbtainRewards() {
    JourneyRoad::MarkBonusObtained(NodeIndex());
}

void JourneyNodeItem::StopEntrance() {
    entrance.Kill(true);
    glowEntrance.Kill(true);
}

// The stone pops up and its ring grows out of it.
void JourneyNodeItem::PlayBecomeCurrentAnimation() {
    // Must come before the start scales are set, so that ending an older entrance cannot disturb
    // them.
    StopEntrance();
    highLightObj->Layout().scale = {0.4f, 0.4f};
    Object().Layout().scale = {0.7f, 0.7f};
    // The small scales are set at once, so the stone waits at 0.7 during the delay. It grows from
    // 0.2 s to 0.6 s, the ring from 0.4 s to 0.8 s; the ring is a child, so its scale multiplies
    // with the stone's.
    entrance = engine::Tweens::Scale(Object(), 1.0f, ENTRANCE_SECONDS).SetEase(engine::Ease::OutBack).SetDelay(0.2f);
    glowEntrance =
        engine::Tweens::Scale(*highLightObj, 1.0f, ENTRANCE_SECONDS).SetEase(engine::Ease::OutBack).SetDelay(0.4f);
}

// Measured on the layout as it stands now: a node just taken from the pool,
// or a map scrolled to its node this frame, is not laid out yet otherwise.
engine::Vec2 JourneyNodeItem::RewardPoint() const {
    if (isLevelBonus) return giftBoxObtainRewards->GetRect().Center();
    engine::UiRoot* canvas = engine::UiRoot::Of(Object());
    // A node outside any canvas, or one without a rectangle, yields a default point instead of
    // failing.
    if (!canvas) return {};
    canvas->UpdateLayout();
    const auto rect = canvas->WorldRect(Object());
    return rect ? rect->Center() : engine::Vec2{};
}
