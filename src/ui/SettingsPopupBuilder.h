#pragma once
// Builds the settings popup "settings": the language row (opens the language
// list), the theme choice, a switch for every game setting and the mistakes
// limit stepper, all bound to their persisted settings. Objects under
// popups/settings/card/: language_row, theme_row/theme_light,
// theme_row/theme_dark, auto_remove_notes_toggle, first_number_toggle,
// highlight_same_number_toggle, region_highlight_toggle,
// prevent_mistakes_note_toggle, sound_toggle, vibration_toggle,
// mistakes_limit_row/minus_button, mistakes_limit_row/plus_button,
// close_button.
#include <memory>

#include "ui/NavigationRefs.h"

class UIPopup;
class LanguageList;

class SettingsPopupBuilder {
public:
    // `languages` must outlive the popup (FrontEndBuilder keeps it).
    static UIPopup& Build(const NavigationRefs& nav, const LanguageList& languages);
};
