#pragma once
// One line of a reward or price list: so many of one resource. The name is
// only a label for whoever edits the tables; the logic never reads it.
#include <string>

#include "engine/storage/JsonRecord.h"
#include "progression/ResourceId.h"

struct ResourceData {
    std::string resourceName;
    ResourceId resourceId = ResourceId::None;
    int amount = 0;

    bool operator==(const ResourceData&) const = default;
};

SUDOKU_JSON_RECORD(ResourceData, resourceName, resourceId, amount)
