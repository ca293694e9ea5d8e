#include "engine/window/WorldDrawer.h"

#include <epoxy/gl.h>

#include <cstring>

namespace engine {

struct WorldDrawer::Gl {};

WorldDrawer::WorldDrawer() : gl(std::make_unique<Gl>()) {}
WorldDrawer::~WorldDrawer() = default;

void WorldDrawer::Draw(const Window::Viewport& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(0.55f, 0.7f, 0.85f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

PngImage WorldDrawer::ReadBack(const Window::Viewport& viewport) {
    PngImage image;
    image.width = viewport.width;
    image.height = viewport.height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(viewport.width) * viewport.height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(viewport.width) * 4;
    for (int y = 0; y < viewport.height; ++y) {
        std::memcpy(&image.rgba[y * row], &bottomUp[(viewport.height - 1 - y) * row], row);
    }
    return image;
}

}  // namespace engine
