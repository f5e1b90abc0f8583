#pragma once
// Base of a row of a recycling list. Rows are pooled: Initialize runs once
// when the row is first made, Setup every time it is bound to a data object,
// Removed when it goes back to the pool.
#include <any>

#include "engine/core/Component.h"

class ExpandableListHandler;

class ExpandableListItem : public engine::Component {
public:
    int Index = -1;
    ExpandableListHandler* handler = nullptr;
    bool IsExpanded = false;

    virtual void Initialize(const std::any& /*dataObject*/) {}
    virtual void Setup(const std::any& /*dataObject*/, bool /*isExpanded*/) {}
    virtual void Collapsed() {}
    virtual void Removed() {}

protected:
    // Ask the list to grow this row by extraHeight (centred in view) or shrink it back.
    void Expand(float extraHeight);
    void Collapse();
};
