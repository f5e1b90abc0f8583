#pragma once
// A screen without additions: everything it does is bound to its hooks.
#include "ui/UIScreen.h"

class UIScreenEmpty : public UIScreen {};
