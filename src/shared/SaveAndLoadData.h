#pragma once
// The static facade over the preference store (engine::Services::Preferences())
// and the scene component that carries the cloud-save notifications. The
// notifications are bound in the scene; nothing in the game's own code
// listens to them. Each carries a BoxedValues [key, value].
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "util/SceneEventParamData.h"

class SaveAndLoadData : public engine::Component {
public:
    // The component registered last at creation (nullptr when none lives).
    static SaveAndLoadData* instance;

    SceneEventParamData onSaveIntExtendedEvent;
    SceneEventParamData onSaveFloatExtendedEvent;
    SceneEventParamData onSaveStringExtendedEvent;

    void Awake() override;
    void OnDestroy() override;
    ~SaveAndLoadData() override;

    static void SaveInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static void SaveFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SaveString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, const std::string& defaultValue);
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key, bool defaultValue);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static void SaveIntToCloud(std::string_view key, int value);
    static void SaveFloatToCloud(std::string_view key, float value);
    static void SaveStringToCloud(std::string_view key, std::string_view value);
    static void SetBoolToCloud(std::string_view key, bool value);
};
