#pragma once
// True when the device cannot reach the network (also when the service
// cannot tell, or there is none). Writing does nothing.
// Asset file: {"type": "NoInternetConnect"}
#include "shared/ExtendedSharedAsset.h"
#include "shared/IBoolCondition.h"
#include "shared/IVariable.h"

class NoInternetConnect : public ExtendedSharedAsset, public IVariable<bool>, public IBoolCondition {
public:
    static constexpr const char* TYPE_NAME = "NoInternetConnect";

    bool GetValue() const override;
    void SetValue(bool) override {}
    bool BoolValueCondtion() const override { return GetValue(); }
};
