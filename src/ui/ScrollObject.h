#pragma once
// The row base the game's lists derive from (language rows, difficulty rows,
// statistics tabs).
#include "ui/ExpandableListItem.h"

class ScrollObject : public ExpandableListItem {};
