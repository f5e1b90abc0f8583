#pragma once
// The key-value store of the player's progress and settings. Writes made in
// one frame are committed together at EndFrame; Flush commits synchronously
// (the app is paused or quits). A value stored under another type reads as
// the default, with a log line, and never disturbs other keys.
#include <string>
#include <string_view>

#include "engine/storage/PreferenceNotice.h"

namespace engine {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, const std::string& defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Commit this frame's writes as one transaction.
    virtual void EndFrame() = 0;
    // Commit now and wait until the data is durable.
    virtual void Flush() = 0;

    // The latest notice for the player about the store's health; a store that
    // cannot fail (memory) never has one.
    virtual PreferenceNotice LatestNotice() const { return {}; }
};

}  // namespace engine
