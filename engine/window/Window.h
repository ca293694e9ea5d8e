#pragma once
// The desktop window: an SDL window with an OpenGL 3.3 core context, portrait by default. It owns the video
// subsystem while it is open; audio is started apart from it (AudioDevice).
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Options {
        // 0: 540 x 960, or the largest 9:16 size that fits the display's usable area when that is smaller.
        int width = 0;
        int height = 0;
        // Draw on SDL's offscreen driver, which otherwise counts as no display.
        bool offscreen = false;
        std::string title = "spycity";
    };

    // None when there is no display, or no OpenGL 3.3 on it; reason then says which, in one line.
    static std::unique_ptr<Window> Open(const Options& options, std::string& reason);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels, which may differ from the window's size in points.
    int DrawableWidth() const { return drawableWidth; }
    int DrawableHeight() const { return drawableHeight; }
    // Drawable pixels per window point along x and y.
    float PixelScaleX() const;
    float PixelScaleY() const;
    // The portrait area drawn into, inside the drawable (bars beside it in fullscreen): x, y from the bottom left.
    struct Viewport {
        int x = 0, y = 0, width = 1, height = 1;
    };
    Viewport ContentViewport() const { return viewport; }

    // Reads the drawable size again after a resize or a fullscreen change.
    void UpdateSize();
    void ToggleFullscreen();
    bool Minimised() const;

    // Sets the swap interval (0: none, 1: every vertical blank, ...) once per value; a refusal logs once and
    // is not asked again.
    void SetSwapInterval(int interval);
    bool SwapIntervalRefused() const { return swapIntervalRefused; }
    void Swap();

    SDL_Window* Handle() const { return window; }

private:
    Window() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    int drawableWidth = 1;
    int drawableHeight = 1;
    Viewport viewport;
    bool portraitBars = false;
    std::optional<int> swapInterval;
    bool swapIntervalRefused = false;
};

}  // namespace engine
