#pragma once
// A reward amount as rich text: "<sprite index=N> " + prefix + amount.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Label;
}

class ResourceItemTextOnly : public engine::Component {
public:
    std::string beforeresourceAmount;
    engine::Label* resourceAmountDisplay = nullptr;

    void Setup(int spriteIndex, int amount);
};
