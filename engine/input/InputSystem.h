#pragma once
// The frame's input: samples the device once per frame in the input phase and derives touch phases and
// movements, and the pressed/released edges of mouse buttons and keys. Everything reads the same sample
// until the next frame. The game reads it through Input and Screen.
#include <bitset>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/IInputDevice.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputSystem final : public WorldModule {
public:
    InputSystem();
    ~InputSystem() override;

    static InputSystem& Get() { return World::Get().Module<InputSystem>(); }

    // The device sampled from the next frame on; none goes back to the built-in injector.
    void SetDevice(std::shared_ptr<IInputDevice> device);
    // The injector that is sampled when no other device is set.
    InputInjector& Injector() { return *injector; }

    // Reads the device now. The frame loop calls it at the start of every frame.
    void Sample();

    const std::vector<Touch>& Touches() const { return touches; }
    Vector2 MousePosition() const { return mousePosition; }
    bool MouseButton(int button) const;
    bool MouseButtonDown(int button) const;
    bool MouseButtonUp(int button) const;
    bool Key(KeyCode key) const;
    bool KeyDown(KeyCode key) const;
    bool KeyUp(KeyCode key) const;
    bool AnyKey() const { return keys.any(); }
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

private:
    std::shared_ptr<InputInjector> injector;
    std::shared_ptr<IInputDevice> device;
    InputFrame frame;
    int hookId = 0;

    std::vector<Touch> touches;
    Vector2 mousePosition;
    std::bitset<InputFrame::MouseButtonCount> mouseButtons, previousMouseButtons;
    std::bitset<KeyCodeCount> keys, previousKeys;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace engine
