#pragma once
// The experience the player gains by winning (Exp_Gained). The player level
// builds on it: it counts the experience inside the level and raises the
// level when the level's share is full.
#include "progression/Resource.h"

class ExperienceResource : public Resource {
public:
    ExperienceResource() { resourceId = ResourceId::Exp_Gained; }
};
