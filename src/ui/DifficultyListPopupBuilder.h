#pragma once
// Builds the difficulty list popup "newgame" that New Game opens: one 140 px
// row per difficulty, 12 px apart, from the row template and the items it is
// given, filled again every time it opens (a row starts at most one game per
// opening). Rows sit at popups/newgame/card/list/content/list_item_<index>/...
#include <any>
#include <functional>
#include <vector>

#include "ui/ListItemPool.h"

class UIPopup;
struct NavigationRefs;

class DifficultyListPopupBuilder {
public:
    using ItemsSource = std::function<std::vector<std::any>()>;
    static constexpr const char* TITLE_KEY = "new_game_title";

    // `rowTemplate` builds one row into an empty object; `items` gives one
    // entry per row, in list order, each time the popup opens.
    static UIPopup& Build(const NavigationRefs& nav, ListItemPool::ItemBuilder rowTemplate, ItemsSource items,
                          int visibleRows);
};
