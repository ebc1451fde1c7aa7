/*
 * Opens an SDL window with a GL context and ties both, plus one reference on SDL's video
 * subsystem, to a Window's lifetime. Create takes them in the order subsystem, window, context,
 * and each failure gives back what was already taken. The destructor releases them in reverse.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include "engine/log/Log.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log.Error(std::string("Could not start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // SDL keeps these attributes globally and reads them when the window and context are made, so
    // leftovers from an earlier window are cleared and the new values set before SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    if (options.api == GraphicsApi::OpenGLES3) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // With high-density drawing allowed, the drawable can have more pixels than options.width by
    // options.height.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        log.Error(std::string("Could not open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log.Error(std::string("Could not create a GL context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // From here the Window owns both handles, so its destructor does the cleanup.
    std::unique_ptr<Window> made(new Window(window, context, options.api, log));
    made->SetVSyncCount(options.vSyncCount);
    return made;
}

Window::Window(SDL_Window* window, void* context, GraphicsApi api, Log& log)
    : window_(window), context_(context), api_(api), log_(log) {}

Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void Window::SetVSyncCount(int count) {
    // Negative counts become 0, so SDL's adaptive sync (-1) is not requested.
    if (count < 0) count = 0;
    // The swap interval applies to the current context, so this one is made current first, and it
    // stays current afterwards.
    MakeCurrent();
    if (SDL_GL_SetSwapInterval(count) != 0) {
        log_.Info("Vertical sync count " + std::to_string(count) + " not supported (" + SDL_GetError() +
                  "); using 1");
        // Keeps what took effect rather than what was asked: a refused 2 is stored as 1, or as 0
        // when 1 is refused too.
        count = SDL_GL_SetSwapInterval(1) == 0 ? 1 : 0;
    }
    vSyncCount_ = count;
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
