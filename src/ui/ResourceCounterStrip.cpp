/*
 * Builds a row of three pills and hands each amount label, and the level bar, to its resource; the
 * strip itself never writes a number. It also makes one flight per counter, aimed at that
 * counter's icon. The lookups at the end map a reward line's id to its flight, so they give only
 * nulls until Build has run.
 */
#include "ui/ResourceCounterStrip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/MyUserLevelResouce.h"
#include "progression/ResourceFactory.h"
#include "progression/ResourceSplitAmountAnimation.h"
#include "ui/ThemeColors.h"
#include "ui/UIProgressBar.h"
#include "ui/UiKit.h"

namespace {

constexpr float ICON = 64.0f;

// One counter: a soft pill with the resource's icon and its amount.
engine::SceneObject& Counter(engine::SceneObject& strip, const char* name, float x, float width,
                             const char* icon, Resource* resource) {
    engine::SceneObject& pill = UiKit::Child(strip, name, x, 0.0f, width, ResourceCounterStrip::HEIGHT);
    UiKit::Panel(pill, ThemeColors::BACKGROUND, ResourceCounterStrip::HEIGHT * 0.5f).raycastTarget = false;
    engine::SceneObject& iconObject =
        UiKit::Child(pill, "icon", 28.0f, (ResourceCounterStrip::HEIGHT - ICON) * 0.5f, ICON, ICON);
    UiKit::Icon(iconObject, icon, ThemeColors::ACCENT);
    // Starts at 28 + 64 + 12 = 104 and is width - 132 wide, which leaves 28 free on the right, as
    // on the left.
    auto& amount = UiKit::PlainText(UiKit::Child(pill, "amount", 28.0f + ICON + 12.0f, 0.0f,
                                                 width - ICON - 68.0f, ResourceCounterStrip::HEIGHT),
                                    "", UiKit::BODY, true, ThemeColors::TEXT);
    amount.horizontal = engine::HorizontalAlign::Left;
    // Without a resource the pill is still built, with an empty amount.
    if (resource) resource->AddResourceTextElement(&amount);
    return iconObject;
}

ResourceSplitAmountAnimation* Flight(engine::SceneObject& host, engine::SceneObject& target,
                                     engine::SceneObject& layer) {
    // All three flights are components of the same type on the strip's object, so the strip keeps
    // a pointer to each to tell them apart.
    auto& flight = host.AddComponent<ResourceSplitAmountAnimation>();
    flight.target = &target;
    flight.flightLayer = &layer;
    // The pieces wear the counters' icon colour, in either theme.
    flight.stylePiece = [](engine::SceneObject& piece) { UiKit::Theme(piece, ThemeColors::ACCENT); };
    return &flight;
}

}  // namespace

ResourceCounterStrip& ResourceCounterStrip::Build(engine::SceneObject& parent, const char* name, float x,
                                                  float y, float width, ResourceFactory& factory,
                                                  engine::SceneObject& flightLayer) {
    engine::SceneObject& object = UiKit::Child(parent, name, x, y, width, HEIGHT);
    auto& strip = object.AddComponent<ResourceCounterStrip>();
    const float gap = UiKit::STEP * 2.0f;
    // The level pill gets half of what the two gaps leave and the others a quarter each: with 800
    // left, that is 400, 200 and 200.
    const float small = (width - 2.0f * gap) * 0.25f;
    const float large = width - 2.0f * small - 2.0f * gap;

    // Null when the factory finds no such resource or one of another type; the level pill and its
    // bar are then built but bound to nothing.
    auto* level = dynamic_cast<MyUserLevelResouce*>(factory.FindResource(ResourceId::Exp_Gained));
    engine::SceneObject& levelIcon = Counter(object, "level", 0.0f, large, "Icons/star.svg", level);
    // Counter returns the icon, so the pill is looked up by the name just given to it.
    engine::SceneObject& levelPill = *object.Find("level");
    // The level text stays to the left; the bar takes the rest of the pill.
    if (auto* amount = levelPill.Find("amount")) amount->Layout().sizeDelta.x = 150.0f;
    // The label now ends at 104 + 150 = 254 and the bar starts at 262. The bar stops 32 before the
    // pill's right edge, and 48 + 24 + 48 = 120 centres it vertically.
    strip.levelBar =
        &UIProgressBar::Build(levelPill, "bar", 28.0f + ICON + 170.0f, 48.0f, large - ICON - 230.0f, 24.0f,
                              ThemeColors::DIVIDER, ThemeColors::ACCENT);
    if (level) level->AddProgressBar(strip.levelBar);

    engine::SceneObject& hintIcon = Counter(object, "hints", large + gap, small, "Icons/bulb.svg",
                                            factory.FindResource(ResourceId::Hint));
    engine::SceneObject& lifeIcon = Counter(object, "lives", large + small + 2.0f * gap, small,
                                            "Icons/heart.svg", factory.FindResource(ResourceId::Life));
    strip.levelFlight = Flight(object, levelIcon, flightLayer);
    strip.hintFlight = Flight(object, hintIcon, flightLayer);
    strip.lifeFlight = Flight(object, lifeIcon, flightLayer);
    return strip;
}

ResourceSplitAmountAnimation* ResourceCounterStrip::FlightFor(ResourceId id) const {
    switch (id) {
        case ResourceId::Exp_Gained:
            return levelFlight;
        case ResourceId::Hint:
            return hintFlight;
        case ResourceId::Life:
            return lifeFlight;
        case ResourceId::None:
            break;
    }
    return nullptr;
}

// Keeps one slot per line, nulls included, so slot i belongs to line i: Hint, None, Life gives
// hintFlight, null, lifeFlight. Two lines with the same id share one flight.
std::vector<ResourceSplitAmountAnimation*> ResourceCounterStrip::FlightsFor(
    const std::vector<ResourceData>& lines) const {
    std::vector<ResourceSplitAmountAnimation*> slots;
    for (const auto& line : lines) slots.push_back(FlightFor(line.resourceId));
    return slots;
}
