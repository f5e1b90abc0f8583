/*
 * Opens an SDL window with a renderer and runs the game's events, drawing and frame timing on
 * them. The factory acquires the SDL libraries, creates both handles and passes them to the
 * backend, which owns them from then on and releases them in its destructor. Input goes from SDL
 * through the translator, which needs the drawer's current mapping to place it. Output goes from
 * the scene through the SceneDrawer to the SdlRenderer, and is flipped only when the drawer
 * reports a new frame.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Logger.h"
#include "engine/core/Services.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NoStoreReview.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlBrowser.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlHaptic.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

class SdlWindowBackend final : public IBackend {
public:
    SdlWindowBackend(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer, Resources& assets,
                     const BackendConfig& config)
        : window(sdlWindow),
          nativeRenderer(sdlRenderer),
          renderer(std::make_unique<SdlRenderer>(sdlRenderer, assets)),
          drawer(*renderer),
          audio(std::make_unique<SdlAudio>(assets)),
          haptic(std::make_unique<SdlHaptic>()),
          safeArea(config.safeAreaPixels),
          framesPacedByHost(config.framesPacedByHost),
          frameStart(SDL_GetPerformanceCounter()) {
        // Both registrations are shared beyond this object and hold plain pointers, so the
        // destructor has to withdraw them.
        IFontMetrics::SetCurrent(renderer.get());
        AudioService::Set(audio.get());
    }

    ~SdlWindowBackend() override {
        // Withdraws a registration only if it is still this backend's own; one installed later by
        // someone else stays in place.
        if (&IFontMetrics::Current() == renderer.get()) IFontMetrics::SetCurrent(nullptr);
        if (&AudioService::Get() == audio.get()) AudioService::Set(nullptr);
        // Order matters from here: sound, haptics and the drawing wrapper let go of their SDL
        // resources first, then the native renderer goes, then its window, and the libraries last.
        audio.reset();
        haptic.reset();
        renderer.reset();
        SDL_DestroyRenderer(nativeRenderer);
        SDL_DestroyWindow(window);
        SdlLibraries::Release(true);
    }

    std::vector<BackendEvent> PumpEvents() override {
        std::vector<BackendEvent> out;
        // The swap empties the queue and puts events from QueueEvent ahead of those SDL delivers
        // in this call.
        out.swap(queued);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            auto translated = translator.Translate(event, drawer.Mapping(), WindowPoints(), WindowSize());
            if (!translated) continue;
            // Without this an idle scene would keep the frame drawn for the old size.
            if (translated->type == BackendEvent::Type::Resized) drawer.Invalidate();
            out.push_back(*translated);
        }
        return out;
    }

    void QueueEvent(const BackendEvent& event) override { queued.push_back(event); }

    // SDL's text input (on a phone: its keyboard) is open exactly while a
    // text field has the focus; the field's rectangle tells the platform
    // where not to cover.
    void FollowTextFocus(Scene& scene) {
        UiRoot* root = scene.FindComponent<UiRoot>();
        const bool wanted = root && root->WantsTextInput();
        // Acts only on a change of state, so SDL is told to start or stop once per transition and
        // not on every frame.
        if (wanted == textInputOpen) return;
        textInputOpen = wanted;
        if (!wanted) {
            SDL_StopTextInput();
            return;
        }
        if (auto rect = root->TextInputRect()) {
            const Rect pixels = drawer.Mapping().ToWindow(*rect);
            SDL_Rect area{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                          static_cast<int>(pixels.height)};
            // Set before input starts, so that the platform already knows the area when its
            // keyboard opens.
            SDL_SetTextInputRect(&area);
        }
        SDL_StartTextInput();
    }

    void Present(Scene& scene) override {
        FollowTextFocus(scene);
        // An idle screen keeps its last frame: nothing is drawn or flipped.
        if (drawer.Present(scene, WindowSize(), safeArea)) SDL_RenderPresent(nativeRenderer);
    }

    // Draws the frame anew because SDL does not keep the back buffer's contents after a present.
    // For the same reason the pixels are read before SDL_RenderPresent. When DrawAgain returns
    // false, nothing is written or logged.
    bool Screenshot(const std::string& path) override {
        if (!drawer.DrawAgain()) return false;
        const Vec2 size = WindowSize();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
        bool ok = shot && SDL_RenderReadPixels(nativeRenderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                               shot->pixels, shot->pitch) == 0;
        SDL_RenderPresent(nativeRenderer);
        if (ok) {
            std::error_code ignored;
            const auto folder = std::filesystem::path(path).parent_path();
            // The error_code overload keeps a failure from throwing; a folder that could not be
            // made shows up as a failed save below. A bare file name such as "shot.png" has no
            // parent folder and skips this.
            if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
            ok = IMG_SavePNG(shot, path.c_str()) == 0;
        }
        if (!ok) Logger::Error("[Window] screenshot ", path, " could not be written: ", SDL_GetError());
        if (shot) SDL_FreeSurface(shot);
        return ok;
    }

    // Sleeps for what remains of the frame after the work done since the last call. With
    // frameSeconds at 1/60 and 10 ms spent, about 6.67 ms are left and SDL_Delay gets 6, as the
    // cast drops the fraction. A late frame does not sleep, and its overrun is not carried over
    // because the clock restarts here.
    void WaitForNextFrame(float frameSeconds) override {
        if (framesPacedByHost) return;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        const double left = frameSeconds - spent;
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        frameStart = SDL_GetPerformanceCounter();
    }

    IRenderer& Renderer() override { return *renderer; }
    IAudio& Audio() override { return *audio; }
    IVibration& Vibration() override { return *haptic; }
    IWebBrowser& Browser() override { return browser; }
    // Desktop stores offer no review sheet: the game opens the store page.
    IStoreReview& StoreReview() override { return review; }
    // Size in pixels, which on a high-DPI display can exceed the window's size in points: 540 by
    // 960 points at a scale of 2 are 1080 by 1920 pixels. The translator is given both.
    Vec2 WindowSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(nativeRenderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    bool IsHeadless() const override { return false; }
    std::uint64_t FramesDrawn() const override { return drawer.FramesDrawn(); }

private:
    Vec2 WindowPoints() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    SDL_Window* window;
    SDL_Renderer* nativeRenderer;
    // Must stay declared before the drawer, whose initializer dereferences it; members are built
    // in declaration order.
    std::unique_ptr<SdlRenderer> renderer;
    SceneDrawer drawer;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlHaptic> haptic;
    SdlBrowser browser;
    NoStoreReview review;
    SdlEventTranslator translator;
    Insets safeArea;
    bool framesPacedByHost;
    std::vector<BackendEvent> queued;
    // SDL starts with text input on; the first frame closes it until a field asks.
    bool textInputOpen = true;
    Uint64 frameStart;
};

}  // namespace

std::unique_ptr<IBackend> CreateSdlWindowBackend(const BackendConfig& config) {
    // Makes Android deliver the back button as a key event instead of leaving the app. Both hints
    // are set before SDL starts and the window exists, so they are in force by then.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Each later failure path must give this back with a matching Release; after success the
    // backend's destructor does.
    if (!SdlLibraries::Acquire(true)) return nullptr;
    // Zero or negative sizes fall back to 540 by 960, a 9:16 portrait.
    const int width = config.width > 0 ? config.width : 540;
    const int height = config.height > 0 ? config.height : 960;
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Logger::Error("[Window] could not open: ", SDL_GetError());
        SdlLibraries::Release(true);
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try without required flags: SDL may pick any driver, including a software one, and
    // vsync is no longer asked for.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        Logger::Error("[Window] no renderer: ", SDL_GetError());
        SDL_DestroyWindow(window);
        SdlLibraries::Release(true);
        return nullptr;
    }
    Resources& assets = config.assets ? *config.assets : Services::Assets();
    return std::make_unique<SdlWindowBackend>(window, renderer, assets, config);
}

}  // namespace engine
