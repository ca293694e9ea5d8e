/*
 * Opens an SDL window with an OpenGL 3.3 core context and works out the pixel area that is drawn
 * into. Open goes in a fixed order: video driver, size, context attributes, window, context, then
 * checks of what was really given. The drawable size and the viewport are derived in UpdateSize
 * alone, so it has to run after each resize; ToggleFullscreen calls it itself. The pixel scales
 * divide that stored size by the window's present size in points.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "engine/events/Log.h"

namespace engine {

namespace {

constexpr int DefaultWidth = 540;
constexpr int DefaultHeight = 960;

// The largest 9:16 size within the bounds.
void FitPortrait(int boundsWidth, int boundsHeight, int& width, int& height) {
    // Integer division rounds down: bounds of 1366 x 728 give a height of 728, then a width of
    // 409.
    height = std::min(boundsHeight, boundsWidth * 16 / 9);
    width = height * 9 / 16;
    // Taken again from the rounded width, which keeps the shape close to 9:16 and never exceeds
    // the bounds; 409 gives 727.
    height = width * 16 / 9;
}

// SDL's offscreen and dummy drivers draw nowhere a person sees.
bool IsHeadlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& reason) {
    // SDL reads the hint when the video subsystem starts, so it has to be set first.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        reason = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL may settle on such a driver by itself; unless it was asked for, that counts as no
    // display.
    if (IsHeadlessDriver(driver) && !options.offscreen) {
        reason = std::string("no display (only SDL's ") + driver + " video driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }

    int width = options.width, height = options.height;
    // One missing side drops both, so 800 x 0 opens at the default size.
    if (width <= 0 || height <= 0) {
        width = DefaultWidth;
        height = DefaultHeight;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
            (usable.w < width || usable.h < height)) {
            FitPortrait(usable.w, usable.h, width, height);
        }
    }

    // SDL uses these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the UI's stencil masks

    std::unique_ptr<Window> w(new Window());
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window) {
        reason = std::string("the display gave no OpenGL window (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        reason = std::string("the display has no OpenGL 3.3 core (") + SDL_GetError() + ")";
        return nullptr;  // the destructor closes the window and the video subsystem
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // The version is checked again on the live context; epoxy gives 3.3 as 33.
    if (epoxy_gl_version() < 33) {
        reason = "the display has no OpenGL 3.3 core (it offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                 std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    Log::Info("Window {} x {} on SDL's {} driver, OpenGL {} ({})", width, height, driver ? driver : "?",
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The stencil size asked for is a wish, so the size received is read back. Too few bits only
    // warn, as the rest still draws.
    int stencilBits = 0;
    if (SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits) != 0 || stencilBits < 8) {
        Log::Warning("Window: the display gave {} stencil bits; the UI's stencil masks draw wrongly.", stencilBits);
    }
    w->UpdateSize();
    return w;
}

// Torn down in the reverse order of creation: the context goes before its window.
Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A window 540 points wide with 1080 drawable pixels gives 2; a window without width gives 1 and
// avoids the division by zero.
float Window::PixelScaleX() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return w > 0 ? static_cast<float>(drawableWidth) / w : 1.0f;
}

float Window::PixelScaleY() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return h > 0 ? static_cast<float>(drawableHeight) / h : 1.0f;
}

void Window::UpdateSize() {
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // At least one pixel, so that later divisions and viewports never meet a zero size.
    drawableWidth = std::max(drawableWidth, 1);
    drawableHeight = std::max(drawableHeight, 1);
    viewport = {0, 0, drawableWidth, drawableHeight};
    if (portraitBars) {
        // Fullscreen keeps the portrait shape, centred between bars.
        FitPortrait(drawableWidth, drawableHeight, viewport.width, viewport.height);
        viewport.width = std::max(viewport.width, 1);
        viewport.height = std::max(viewport.height, 1);
        // A 1920 x 1080 drawable gives an area of 607 x 1079 at x 656, y 0.
        viewport.x = (drawableWidth - viewport.width) / 2;
        viewport.y = (drawableHeight - viewport.height) / 2;
    }
}

void Window::ToggleFullscreen() {
    bool fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("Window: switching fullscreen failed: {}", SDL_GetError());
        return;
    }
    // Set only after the switch succeeded, so a refused one keeps the bars as they were.
    portraitBars = !fullscreen;
    UpdateSize();
}

bool Window::Minimised() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::SetSwapInterval(int interval) {
    // swapInterval starts empty, so even 0 is passed to the driver the first time.
    if (swapIntervalRefused || swapInterval == interval) return;
    swapInterval = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0) {
        swapIntervalRefused = true;
        Log::Warning("Window: the driver refused the swap interval {} ({}); frames are paced by sleeping alone.",
                     interval, SDL_GetError());
    }
}

void Window::Swap() { SDL_GL_SwapWindow(window); }

}  // namespace engine
