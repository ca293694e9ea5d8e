#pragma once
// The screen (the window's drawable area, or the headless run's virtual screen) in pixels, as the input
// device reports it for the frame. Screen coordinates have their origin at the bottom left.
namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
};

}  // namespace engine
