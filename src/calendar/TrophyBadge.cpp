/*
 * Builds a round trophy picture with a small lock at its corner, and switches both between earned
 * and not earned. Build returns plain pointers to the objects it made under the parent, and Show
 * changes those objects in place.
 */
#include "calendar/TrophyBadge.h"

#include "calendar/CalendarPaths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"

TrophyBadge TrophyBadge::Build(engine::SceneObject& parent, const std::string& name, float x, float y,
                               float size) {
    TrophyBadge badge;
    engine::SceneObject& disc = UiKit::Child(parent, name, x, y, size, size);
    UiKit::Panel(disc, ThemeColors::BACKGROUND, size * 0.5f).raycastTarget = false;
    badge.disc = &disc;
    // All parts scale with the badge. At size 100 the inset is 15 and the picture 70 wide; the
    // lock is 30 wide and starts at 70, flush with the disc's lower right bounds.
    const float inset = size * 0.15f;
    engine::SceneObject& picture =
        UiKit::Child(disc, "picture", inset, inset, size - 2.0f * inset, size - 2.0f * inset);
    badge.picture = &UiKit::Icon(picture, CalendarPaths::TrophySprite(0), ThemeColors::TOGGLE_OFF);
    // The new-trophy animation turns and grows it about its centre.
    picture.Layout().PlaceCentered(size * 0.5f, size * 0.5f, size - 2.0f * inset, size - 2.0f * inset);
    const float lockSize = size * 0.3f;
    engine::SceneObject& lock =
        UiKit::Child(disc, "lock", size - lockSize, size - lockSize, lockSize, lockSize);
    UiKit::Panel(lock, ThemeColors::SURFACE, lockSize * 0.5f).raycastTarget = false;
    // For a lock of 30 the icon is 16.8 wide, with 6.6 left on each side.
    const float icon = lockSize * 0.56f;
    UiKit::Icon(UiKit::Child(lock, "icon", (lockSize - icon) * 0.5f, (lockSize - icon) * 0.5f, icon, icon),
                "Icons/lock.svg", ThemeColors::TEXT_SECONDARY);
    badge.lock = &lock;
    return badge;
}

// Can be const because only the objects pointed to change. Parts that were not built are null and
// are skipped.
void TrophyBadge::Show(int monthIndex, bool earned) const {
    if (picture) {
        picture->sprite = CalendarPaths::TrophySprite(monthIndex);
        UiKit::SetRole(picture->Object(), earned ? ThemeColors::ACCENT : ThemeColors::TOGGLE_OFF);
    }
    if (disc) UiKit::SetRole(*disc, earned ? ThemeColors::ACCENT_SOFT : ThemeColors::BACKGROUND);
    if (lock) lock->SetActive(!earned);
}
