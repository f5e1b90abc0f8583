#pragma once
// The data source of a recycling list: one plain object per row.
#include <any>
#include <vector>

class IGetScrollItems {
public:
    virtual ~IGetScrollItems() = default;
    virtual std::vector<std::any> GetItems() = 0;
};
