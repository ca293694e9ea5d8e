#pragma once
// Draws the world into the window's current OpenGL context, in the frame's drawing step: what the main
// camera sees, into the drawn area.
#include <memory>

#include "engine/window/PngFile.h"
#include "engine/window/Window.h"

namespace engine {

class WorldDrawer {
public:
    WorldDrawer();
    ~WorldDrawer();
    WorldDrawer(const WorldDrawer&) = delete;
    WorldDrawer& operator=(const WorldDrawer&) = delete;

    void Draw(const Window::Viewport& viewport);
    // The drawn area of the back buffer as it stands, rows from the top.
    static PngImage ReadBack(const Window::Viewport& viewport);

private:
    struct Gl;
    std::unique_ptr<Gl> gl;
};

}  // namespace engine
