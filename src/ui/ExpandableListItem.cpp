/*
 * Hands a row's request to grow or shrink to its list, by Index.
 */
#include "ui/ExpandableListItem.h"

#include "ui/ExpandableListHandler.h"

void ExpandableListItem::Expand(float extraHeight) {
    if (handler) handler->ExpandItem(Index, extraHeight, false);
}

void ExpandableListItem::Collapse() {
    if (handler) handler->CollapseItem(Index);
}
