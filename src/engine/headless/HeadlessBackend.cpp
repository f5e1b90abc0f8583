/*
 * Runs the game without a window by drawing into a memory surface through SDL's software renderer.
 * The factory acquires the SDL libraries, the surface and the renderer, then hands all three to
 * the backend, whose destructor gives them back in reverse dependency order. While it lives, the
 * backend is also registered as the current font metrics and audio service. Events come solely
 * from its own queue.
 */
#include "engine/headless/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NoStoreReview.h"
#include "engine/platform/RecordingBrowser.h"
#include "engine/platform/RecordingVibration.h"
#include "engine/platform/SilentAudio.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

namespace {

// Sound goes through SDL2_mixer as in a window, into SDL's dummy driver: the
// clips are loaded and played, and nothing is heard. Without it, silence.
std::unique_ptr<IAudio> OpenDummyAudio(Resources& assets) {
    // Set before the audio subsystem starts, because the driver is chosen there. Override priority
    // also beats an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Logger::Warning("[Headless] no dummy audio driver: ", SDL_GetError());
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<SdlAudio>(assets);
}

class HeadlessBackend final : public IBackend {
public:
    // Takes over the surface, the SDL renderer and the library hold acquired by the factory.
    // Members are initialised in declaration order, so renderer must stay declared before drawer,
    // which is built from it.
    HeadlessBackend(SDL_Surface* target, SDL_Renderer* software, Resources& assets,
                    const BackendConfig& config)
        : surface(target),
          sdlRenderer(software),
          renderer(std::make_unique<SdlRenderer>(software, assets)),
          drawer(*renderer),
          audio(OpenDummyAudio(assets)),
          safeArea(config.safeAreaPixels) {
        IFontMetrics::SetCurrent(renderer.get());
        AudioService::Set(audio.get());
    }

    ~HeadlessBackend() override {
        // Unregisters only what is still its own, so that a service installed later by someone
        // else stays in place.
        if (&IFontMetrics::Current() == renderer.get()) IFontMetrics::SetCurrent(nullptr);
        if (&AudioService::Get() == audio.get()) AudioService::Set(nullptr);
        // Asked while the object still exists. Only SdlAudio means that the audio subsystem was
        // started and has to be shut down; the silent fallback holds nothing.
        const bool audioOpened = dynamic_cast<SdlAudio*>(audio.get()) != nullptr;
        audio.reset();
        if (audioOpened) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The renderer's textures go before the SDL renderer they belong to.
        renderer.reset();
        // The software renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(sdlRenderer);
        SDL_FreeSurface(surface);
        SdlLibraries::Release(false);
    }

    std::vector<BackendEvent> PumpEvents() override {
        std::vector<BackendEvent> out;
        // The swap empties the queue, so events queued while the caller handles this batch wait
        // for the next call.
        out.swap(queued);
        return out;
    }
    void QueueEvent(const BackendEvent& event) override { queued.push_back(event); }

    void Present(Scene& scene) override { drawer.Present(scene, Size(), safeArea); }

    bool Screenshot(const std::string& path) override {
        // When the drawer has nothing to draw again, the picture is cleared to black instead of
        // keeping old surface content.
        if (!drawer.DrawAgain()) renderer->Clear(Color::FromRgba8(0, 0, 0));
        std::error_code ignored;
        const auto folder = std::filesystem::path(path).parent_path();
        // For "shots/a.png" this creates "shots"; a bare "a.png" has no folder part. An error here
        // is ignored because saving then fails and is logged.
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        if (IMG_SavePNG(surface, path.c_str()) != 0) {
            Logger::Error("[Headless] screenshot ", path, " could not be written: ", IMG_GetError());
            return false;
        }
        return true;
    }

    void WaitForNextFrame(float) override {}
    IRenderer& Renderer() override { return *renderer; }
    IAudio& Audio() override { return *audio; }
    IVibration& Vibration() override { return vibration; }
    IWebBrowser& Browser() override { return browser; }
    IStoreReview& StoreReview() override { return review; }
    Vec2 WindowSize() const override { return Size(); }
    bool IsHeadless() const override { return true; }
    std::uint64_t FramesDrawn() const override { return drawer.FramesDrawn(); }

private:
    Vec2 Size() const { return {static_cast<float>(surface->w), static_cast<float>(surface->h)}; }

    // Plain pointers, owned by this object and released by hand in the destructor.
    SDL_Surface* surface;
    SDL_Renderer* sdlRenderer;
    std::unique_ptr<SdlRenderer> renderer;
    SceneDrawer drawer;
    std::unique_ptr<IAudio> audio;
    RecordingVibration vibration;
    RecordingBrowser browser;
    NoStoreReview review;
    Insets safeArea;
    std::vector<BackendEvent> queued;
};

}  // namespace

std::unique_ptr<IBackend> CreateHeadlessBackend(const BackendConfig& config) {
    if (!SdlLibraries::Acquire(false)) return nullptr;
    // A zero or negative size falls back to 540 by 960.
    const int width = config.width > 0 ? config.width : 540;
    const int height = config.height > 0 ? config.height : 960;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves this null too, so one check covers both steps. The failure path
    // frees what was made and releases the libraries.
    SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!software) {
        Logger::Error("[Headless] offscreen surface could not be made: ", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        SdlLibraries::Release(false);
        return nullptr;
    }
    Resources& assets = config.assets ? *config.assets : Services::Assets();
    // From here on the backend's destructor does the releasing.
    return std::make_unique<HeadlessBackend>(surface, software, assets, config);
}

}  // namespace engine
