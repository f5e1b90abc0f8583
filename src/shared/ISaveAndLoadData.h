#pragma once
// A value holder bound to one key of the preference store, written through
// on every Save.
#include <string>

template <class T>
class ISaveAndLoadData {
public:
    virtual ~ISaveAndLoadData() = default;
    virtual const std::string& GetKeyPrefix() const = 0;
    virtual T GetValue() const = 0;
    virtual void Save(const std::string& keyPrefix, T value) = 0;
    virtual void Save(T value) = 0;
    virtual void Load() = 0;
    virtual void ReturnDefault() = 0;
};
