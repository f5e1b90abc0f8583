#pragma once
// A shared list of reward lines: producers publish a list here and the claim
// step reads it. Asset file:
//   {"type": "ResourceDataContainerSO",
//    "resources": [{"resourceName": "exp", "resourceId": 3, "amount": 10}, ...]}
#include <vector>

#include "progression/ResourceData.h"
#include "shared/ExtendedSharedAsset.h"
#include "shared/IVariable.h"

class ResourceDataContainerSO : public ExtendedSharedAsset, public IVariable<std::vector<ResourceData>> {
public:
    static constexpr const char* TYPE_NAME = "ResourceDataContainerSO";

    std::vector<ResourceData> resources;

    std::vector<ResourceData> GetValue() const override { return resources; }
    void SetValue(std::vector<ResourceData> value) override { resources = std::move(value); }
    // The line at an index, or nullptr when the list is shorter.
    const ResourceData* At(int index) const;

    void Configure(const nlohmann::ordered_json& config) override;
};
