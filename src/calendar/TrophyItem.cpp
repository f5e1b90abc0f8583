#include "calendar/TrophyItem.h"

#include "calendar/CalendarPaths.h"
#include "calendar/SearchStringSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

void TrophyItem::Setup(int index, bool isCompleted) {
    month = index;
    completed = isCompleted;
    if (trophyFinish) {
        trophyFinish->sprite = CalendarPaths::TrophySprite(index);
        UiKit::SetRole(trophyFinish->Object(), completed ? ThemeColors::ACCENT : ThemeColors::TOGGLE_OFF);
    }
    if (disc) UiKit::SetRole(*disc, completed ? ThemeColors::ACCENT_SOFT : ThemeColors::BACKGROUND);
    if (trophyUnFinish) trophyUnFinish->SetActive(!completed);
    if (monthInfoText) {
        monthInfoText->text = ShortName();
        UiKit::SetRole(monthInfoText->Object(), completed ? ThemeColors::TEXT : ThemeColors::TEXT_SECONDARY);
    }
}

std::string TrophyItem::ShortName() const {
    return searchMonthName ? StringUtility::FirstCharacters(searchMonthName->Search(month), SHORT_NAME_CHARACTERS)
                           : std::string();
}
