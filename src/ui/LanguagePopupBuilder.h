#pragma once
// Builds the language list popup "language": one 140 px row per language
// with its flag, its own name and a check mark on the chosen one. Rows sit
// at popups/language/card/list/content/list_item_<index>/row.
class UIPopup;
class LanguageList;
struct NavigationRefs;

class LanguagePopupBuilder {
public:
    // `languages` must outlive the popup (FrontEndBuilder keeps it).
    static UIPopup& Build(const NavigationRefs& nav, LanguageList& languages);
};
