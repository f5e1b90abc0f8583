#pragma once
// A value holder. Values are handed out by value: holders of computed values
// (a localized text, a drawn opponent) need no cache, and the copies are
// small. A holder of a large record offers direct access of its own.
template <class T>
class IVariable {
public:
    virtual ~IVariable() = default;
    virtual T GetValue() const = 0;
    virtual void SetValue(T value) = 0;
};
