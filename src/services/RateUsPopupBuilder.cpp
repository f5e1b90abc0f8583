#include "services/RateUsPopupBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "ui/ConstValue.h"
#include "ui/LocalizedStrings.h"
#include "ui/LocalizedText.h"
#include "ui/StringLocalizedVariable.h"
#include "ui/ThemeColors.h"
#include "ui/UIPopup.h"

DecisionPopupBuilder::Decision RateUsPopupBuilder::Build(const NavigationRefs& nav) {
    const DecisionPopupBuilder::Texts texts{"rate_us_title",    "rate_us_caption", "rate_us_rate",
                                            "rate_us_later",    "Icons/star.svg",  ThemeColors::ACCENT_SOFT,
                                            ThemeColors::ACCENT};
    DecisionPopupBuilder::Decision made = DecisionPopupBuilder::Build(nav, ConstValue::POPUP_RATE_US, texts);
    // The question never changes, so it follows the language like the title.
    auto& localized = made.message->Object().AddComponent<LocalizedText>();
    localized.localizedVariable = &LocalizedStrings::Get(MESSAGE_KEY);
    localized.Refresh();
    // Unlike a lost game, this question may be brushed away with the back key.
    made.popup->preventClosePopupByESCClicked = false;
    return made;
}
