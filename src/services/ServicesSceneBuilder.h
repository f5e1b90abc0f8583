#pragma once
// Puts the device services into the scene under "services": the sound
// player with the shipped sound list, the vibration, the rate-us counter with
// its review flow and the tracking-consent start-up step, each handed the
// platform service it needs. What plays and vibrates when is bound by the app.
#include <nlohmann/json.hpp>

namespace engine {
class IAudio;
class IStoreReview;
class IVibration;
class IWebBrowser;
class SceneObject;
}  // namespace engine

class AttPermissionRequest;
class ReviewApp;
class ReviewAppInAndroid;
class SoundManager;
class VibrationDevice;

struct DevicePlatform {
    engine::IAudio& audio;
    engine::IVibration& vibration;
    engine::IStoreReview& review;
    engine::IWebBrowser& browser;
};

struct ServicesObjects {
    SoundManager* sounds = nullptr;
    VibrationDevice* vibration = nullptr;
    ReviewApp* reviewApp = nullptr;
    ReviewAppInAndroid* review = nullptr;
    AttPermissionRequest* tracking = nullptr;
};

class ServicesSceneBuilder {
public:
    static constexpr const char* OBJECT_NAME = "services";
    static constexpr const char* LINK_RATE_US = "SharedAsset/variables/services/var_string_link_rate_us";

    static ServicesObjects Build(engine::SceneObject& parent, const DevicePlatform& platform);

    // The sound names played since the last call, for the state line.
    static nlohmann::ordered_json TakeSounds(const ServicesObjects& made);
    // The vibrations asked since the last call, for the state line.
    static nlohmann::ordered_json TakeVibrations(const ServicesObjects& made);
};
