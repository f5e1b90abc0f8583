#include "progression/ResourceId.h"

#include <string>

std::string_view ResourceIdName(ResourceId id) {
    switch (id) {
        case ResourceId::None:
            return "None";
        case ResourceId::Hint:
            return "Hint";
        case ResourceId::Life:
            return "Life";
        case ResourceId::Exp_Gained:
            return "Exp_Gained";
    }
    // Values read from outside may be anything; keep one text per value alive.
    thread_local std::string unknown;
    unknown = "ResourceId(" + std::to_string(static_cast<std::int32_t>(id)) + ")";
    return unknown;
}
