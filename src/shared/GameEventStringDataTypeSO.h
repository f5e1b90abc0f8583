/*
 * Fixes the shared event channel to string payloads, passed by const reference.
 */
#pragma once
#include <string>

#include "shared/GameEventSO.h"

// A channel of string.
class GameEventStringDataTypeSO : public GameEventSO<std::string> {
public:
    static constexpr const char* TYPE_NAME = "GameEventStringDataTypeSO";
};
