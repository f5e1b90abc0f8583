/*
 * Shows one month of the trophy room by passing its state to the badge and its shortened name to
 * the label.
 */
#include "calendar/TrophyItem.h"

#include "calendar/SearchStringSO.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/ThemeColors.h"
#include "ui/UiKit.h"
#include "util/StringUtility.h"

void TrophyItem::Setup(int index, bool isCompleted) {
    // Month has to be set before the label is filled, because ShortName looks the name up by it.
    month = index;
    completed = isCompleted;
    trophy.Show(index, completed);
    if (monthInfoText) {
        monthInfoText->text = ShortName();
        UiKit::SetRole(monthInfoText->Object(), completed ? ThemeColors::TEXT : ThemeColors::TEXT_SECONDARY);
    }
}

std::string TrophyItem::ShortName() const {
    return searchMonthName
               ? StringUtility::FirstCharacters(searchMonthName->Search(month), SHORT_NAME_CHARACTERS)
               : std::string();
}
