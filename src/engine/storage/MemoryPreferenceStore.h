#pragma once
// The preference store that lives in memory only: what the tests use, the
// fallback of engine::Services, and the read cache of SqlitePreferenceStore.
// EndFrame and Flush have nothing to commit.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/IPreferenceStore.h"
#include "engine/storage/PreferenceValue.h"

namespace engine {

class MemoryPreferenceStore : public IPreferenceStore {
public:
    MemoryPreferenceStore() = default;

    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, const std::string& defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void EndFrame() override {}
    void Flush() override {}

    // Raw access for the SQLite backend, which keeps its cache in one of these.
    const PreferenceValue* Find(std::string_view key) const;
    // True when the stored value changed (a write of the same value is no write).
    bool Put(std::string_view key, PreferenceValue value);
    bool Erase(std::string_view key);
    void Clear() { values.clear(); }
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& [key, value] : values) visit(key, value);
    }
    std::size_t Size() const { return values.size(); }

private:
    template <class T>
    T Read(std::string_view key, PreferenceKind asked, const T& defaultValue) const;

    std::map<std::string, PreferenceValue, std::less<>> values;
};

}  // namespace engine
