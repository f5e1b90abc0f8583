#pragma once
// Reads the fields of a shared asset's data file. The file is outside input:
// a missing key keeps the field's default silently, a key of the wrong type
// keeps the default and logs one warning naming the asset and the key. Values
// follow the engine's JSON record rules (3.0 is an int 3, 3.5 is not).
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"
#include "shared/ExtendedSharedAsset.h"

class SharedAssetConfig {
public:
    SharedAssetConfig(const ExtendedSharedAsset& owner, const nlohmann::ordered_json& data)
        : asset(owner), config(data) {}

    // True when the key was there and read into `out`.
    template <class T>
    bool Read(const char* key, T& out) const {
        if (!config.is_object()) return false;
        auto found = config.find(key);
        if (found == config.end()) return false;
        if (engine::json_record::ReadValue(*found, out)) return true;
        Problem(key, "has the wrong type");
        return false;
    }

    // The array under `key`, or nullptr (with a warning when it is not an array).
    const nlohmann::ordered_json* Array(const char* key) const;

    // Logs "[SharedAsset] <path>: \"key\" <what>; the default is kept."
    void Problem(const char* key, std::string_view what) const;

private:
    const ExtendedSharedAsset& asset;
    const nlohmann::ordered_json& config;
};
