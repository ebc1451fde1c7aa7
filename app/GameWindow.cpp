/*
 * Attaches a window, UI drawing, audio and SDL input to a runtime and keeps the input flowing.
 * Open sets the parts up in order and marks the window open only at the end. Until then PumpEvents
 * does nothing and reports that the run may go on, so a headless run can use the same calls.
 */
#include "app/GameWindow.h"

#include "app/AdOverlayView.h"
#include "engine/platform/PlatformServices.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/sdl/SdlInputFeeder.h"
#include "engine/render/Renderer.h"
#include "engine/ui/render/UiRenderer.h"

namespace app {

namespace {
// A variable set to an empty string counts as unset.
bool Set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}
}  // namespace

GameWindow::GameWindow(engine::Runtime& runtime) : runtime_(runtime) {}

GameWindow::~GameWindow() = default;

bool GameWindow::DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER");
}

bool GameWindow::Open(int width, int height) {
    engine::WindowOptions options;
    options.width = width > 0 ? width : kDefaultWidth;
    options.height = height > 0 ? height : kDefaultHeight;
    vSyncCount_ = runtime_.Platform().VSyncCount();
    options.vSyncCount = vSyncCount_;
    engine::Renderer& renderer = engine::Renderer::Of(runtime_);
    if (!renderer.AttachWindow(options)) {
        runtime_.GetLog().Warning("No window could be opened; running headless");
        return false;
    }
    engine::UiRenderer::Of(runtime_);
    AdOverlayView::Create(runtime_);
    // Needs the attached window, since the feeder starts from the renderer's real screen size.
    feeder_ =
        std::make_unique<engine::SdlInputFeeder>(runtime_, renderer.ScreenWidth(), renderer.ScreenHeight());
    feeder_->OpenAccelerometers();
    // Missing audio is not a failure; Open still succeeds.
    if (!runtime_.Process<engine::AudioSystem>().OpenDevice())
        runtime_.GetLog().Info("No audio device: the game runs silent");
    open_ = true;
    return true;
}

void GameWindow::SetInputObserver(std::function<void(const engine::SdlInputFeeder::Fed&)> observer) {
    // Before Open there is no feeder, and the observer is dropped, not kept for later.
    if (feeder_) feeder_->SetObserver(std::move(observer));
}

bool GameWindow::PumpEvents() {
    if (!open_) return true;
    SDL_Event event;
    bool keepGoing = true;
    while (SDL_PollEvent(&event)) {
        // The loop keeps draining after a quit, so the remaining events still reach the input.
        if (event.type == SDL_QUIT) keepGoing = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            feeder_->SetWindowSize(event.window.data1, event.window.data2);
        feeder_->Handle(event);
    }
    feeder_->ApplyCursorLock();
    // The game may change its vertical-sync count at any time (the publisher start-up does).
    int vSync = runtime_.Platform().VSyncCount();
    if (vSync != vSyncCount_) {
        vSyncCount_ = vSync;
        // SDL applies this to the current GL context, so the window's context must be current on
        // this thread.
        SDL_GL_SetSwapInterval(vSync);
    }
    return keepGoing;
}

}  // namespace app
