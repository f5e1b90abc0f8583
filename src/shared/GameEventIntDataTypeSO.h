#pragma once
#include "shared/GameEventSO.h"

// A channel of int ("evt_language_index_change", "evt_theme_index_change").
class GameEventIntDataTypeSO : public GameEventSO<int> {
public:
    static constexpr const char* TYPE_NAME = "GameEventIntDataTypeSO";
};
