#pragma once
#include "shared/GameEventSO.h"

// A channel of bool ("evt_fill_number_wrong", "evt_note_cell_enabled").
class GameEventBoolDataTypeSO : public GameEventSO<bool> {
public:
    static constexpr const char* TYPE_NAME = "GameEventBoolDataTypeSO";
};
