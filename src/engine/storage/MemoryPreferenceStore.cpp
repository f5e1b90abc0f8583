/*
 * Holds preferences in a map from key to a variant of int, float or string. The typed getters
 * share Read, which looks the key up with Find, and the setters share Put, which also reports
 * whether the stored value changed. Nothing here writes to disk.
 */
#include "engine/storage/MemoryPreferenceStore.h"

#include <cstring>
#include <utility>

#include "engine/core/Logger.h"

namespace engine {

// T decides what is read, while asked only words the warning, so the two must name the same kind.
template <class T>
T MemoryPreferenceStore::Read(std::string_view key, PreferenceKind asked, const T& defaultValue) const {
    const PreferenceValue* found = Find(key);
    if (found == nullptr) return defaultValue;
    // Kinds are matched exactly, without conversion: after SetInt stores 3, GetFloat returns its
    // default, not 3.0.
    if (const T* value = std::get_if<T>(found)) return *value;
    // Another kind under this key: the caller gets its default and the stored
    // value stays as it is, so a mistaken read never costs the player data.
    Logger::Warning("Preferences: key \"", key, "\" holds a ", PreferenceKindName(KindOf(*found)), ", not ",
                    asked == PreferenceKind::Int ? "an " : "a ", PreferenceKindName(asked),
                    "; reading the default");
    return defaultValue;
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, PreferenceKind::Int, defaultValue);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, PreferenceKind::Float, defaultValue);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    return Read<std::string>(key, PreferenceKind::String, defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

// The view is copied into an owned string, so the caller's buffer need not outlive the call.
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    Erase(key);
}

// The pointer leads into the map: a later Put can change the value behind it, and Erase leaves it
// dangling.
const PreferenceValue* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

// Returns true for a new key, a different value or a different kind, which replaces the old one.
// Writing 5 over a stored 5 returns false.
bool MemoryPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
        return true;
    }
    // Compare bit for bit for floats: NaN is the same NaN, -0 is not +0.
    bool same = it->second.index() == value.index();
    if (same) {
        if (const float* f = std::get_if<float>(&value)) {
            float old = std::get<float>(it->second);
            // With == a NaN would count as changed on each write, and -0 written over +0 would be
            // dropped.
            same = std::memcmp(&old, f, sizeof(float)) == 0;
        } else {
            same = it->second == value;
        }
    }
    if (same) return false;
    it->second = std::move(value);
    return true;
}

// Returns true only if the key existed.
bool MemoryPreferenceStore::Erase(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return false;
    values.erase(it);
    return true;
}

}  // namespace engine
