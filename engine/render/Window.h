#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Log;

// Which GL flavour a context speaks; shaders pick their version line from it.
enum class GraphicsApi { OpenGLCore33, OpenGLES3 };

struct WindowOptions {
    std::string title = "Depot Drive";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Tests and captures draw into a window nobody sees.
    bool hidden = false;
    // 0: no vertical sync; 1: every vertical blank; 2: every second one.
    int vSyncCount = 1;
#if defined(__ANDROID__) || defined(DD_GLES)
    GraphicsApi api = GraphicsApi::OpenGLES3;
#else
    GraphicsApi api = GraphicsApi::OpenGLCore33;
#endif
};

// An SDL window with its GL context, current on the thread that made it. Holds a reference on SDL's
// video subsystem for its lifetime, so several windows (one per test runtime) can come and go.
class Window {
  public:
    // nullptr, with an error line naming SDL's reason, when no window or context can be made.
    static std::unique_ptr<Window> Create(const WindowOptions& options, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in pixels of what GL draws into (differs from the window size on high-density screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    GraphicsApi Api() const { return api_; }
    int VSyncCount() const { return vSyncCount_; }
    // Falls back to plain vertical sync (with an info line) when the driver refuses the interval.
    void SetVSyncCount(int count);
    void MakeCurrent();
    void Present();
    SDL_Window* Handle() const { return window_; }

  private:
    Window(SDL_Window* window, void* context, GraphicsApi api, Log& log);

    SDL_Window* window_;
    void* context_;
    GraphicsApi api_;
    Log& log_;
    int vSyncCount_ = 0;
};

}  // namespace engine
