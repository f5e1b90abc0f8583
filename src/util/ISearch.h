#pragma once
// A one-operation lookup: the word table, the same-digit search of the
// selection, the difficulty container, the range tables and the month names
// all answer Search(key). Not const: several lookups remember their last
// result (the range table's currentValue).
#include "util/InParam.h"

template <class TKey, class TResult>
class ISearch {
public:
    virtual ~ISearch() = default;
    virtual TResult Search(InParam<TKey> keySearch) = 0;
};
