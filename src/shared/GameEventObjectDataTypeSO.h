#pragma once
#include <any>

#include "shared/GameEventSO.h"

// A channel of any object, often a BoxedValues array ("evt_place_number").
// Listeners take `const std::any&`; an empty std::any is the "null" payload.
class GameEventObjectDataTypeSO : public GameEventSO<std::any> {
public:
    static constexpr const char* TYPE_NAME = "GameEventObjectDataTypeSO";

    // For callers without an argument: Raise(null).
    void InvokeEvent() { Raise(std::any{}); }
    void OnRaiseEvent() { Raise(std::any{}); }
};
