#pragma once

#include <functional>
#include <memory>

#include "engine/input/sdl/SdlInputFeeder.h"

namespace engine {
class Runtime;
}  // namespace engine

namespace app {

// The desktop attachments of a run with a window: the GL renderer with the UI drawn over it, the
// audio device and SDL's events feeding the engine's input.
class GameWindow {
  public:
    explicit GameWindow(engine::Runtime& runtime);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // A display to open a window on: X11, Wayland, or an SDL video driver chosen explicitly
    // (SDL_VIDEODRIVER=offscreen renders with no display at all).
    static bool DisplayAvailable();

    // The size a window opens at without --window.
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    // Opens the window, `width` x `height` pixels (0: the default); false (with a log line) when no
    // window could be made.
    bool Open(int width = 0, int height = 0);
    // Told about every input the window hands the game (a recording); set after Open.
    void SetInputObserver(std::function<void(const engine::SdlInputFeeder::Fed&)> observer);
    // Hands SDL's events to the input; false once the player closed the window.
    bool PumpEvents();

  private:
    engine::Runtime& runtime_;
    std::unique_ptr<engine::SdlInputFeeder> feeder_;
    int vSyncCount_ = -1;
    bool open_ = false;
};

}  // namespace app
