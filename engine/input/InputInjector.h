#pragma once
// The input device that tests and the headless bot drive: they set fingers, the mouse and keys between
// frames, and the next frame's input phase samples the result.
//
// Presses and releases of buttons and keys given between two samples are all seen, in order, one change per
// frame (a press and a release: the press in the next frame, the release in the one after), so that no tap is
// lost however quickly a driver gives it. A finger put down again before
// its lift was sampled waits its turn: the sample that reports the lift (ended) leaves it out, and the next
// one reports it going down (began). Every tap of a finger is reported, in order, one phase per frame.
#include <deque>
#include <map>

#include "engine/input/IInputDevice.h"

namespace engine {

class InputInjector final : public IInputDevice {
public:
    void BeginTouch(int id, Vector2 position);
    // A finger that is not down is ignored, with a warning.
    void MoveTouch(int id, Vector2 position);
    void EndTouch(int id);
    void EndTouch(int id, Vector2 position);
    void CancelTouch(int id);
    bool IsTouchDown(int id) const;

    void SetMousePosition(Vector2 position);
    void PressMouse(int button = 0);
    void ReleaseMouse(int button = 0);

    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);

    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // Lifts every finger, button and key at once (no release is reported) and keeps the screen size.
    void Clear();

    void Sample(InputFrame& frame) override;

private:
    struct Finger {
        Vector2 position;
        int order = 0;          // when it went down, among all fingers
        bool unsampled = true;  // went down after the last sample
        bool lifting = false;
        bool canceled = false;
    };
    // A button or key: held as last sampled, and the changes that wait for the samples to come, one each.
    struct Switch {
        bool held = false;
        std::deque<bool> changes;
    };
    static void Press(Switch& s);
    static void Release(Switch& s);
    static bool SampleSwitch(Switch& s);
    // The finger a driver moves or lifts: the last touch of the id, when it is down.
    Finger* Down(int id);

    // Per finger id: the touch the samples follow first, then touches of the same finger that went down
    // after it was lifted and before that lift was sampled. The last is the one a driver acts on.
    std::map<int, std::deque<Finger>> fingers;
    int nextOrder = 0;
    Vector2 mousePosition;
    Switch mouse[InputFrame::MouseButtonCount];
    Switch keys[KeyCodeCount];
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace engine
