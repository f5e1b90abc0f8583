#pragma once
// The rate-us popup "rateus": a star, a question, a line on why it matters,
// "Rate us" (filled) and "Not now" (outlined). Objects under
// popups/rateus/card/: primary_button, secondary_button.
#include "ui/DecisionPopupBuilder.h"
#include "ui/NavigationRefs.h"

class RateUsPopupBuilder {
public:
    static constexpr const char* MESSAGE_KEY = "rate_us_message";

    static DecisionPopupBuilder::Decision Build(const NavigationRefs& nav);
};
