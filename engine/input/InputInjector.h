#pragma once
// The input device that tests and the headless bot drive: they set fingers, the mouse and keys between
// frames, and the next frame's input phase samples the result.
//
// A press and a release given between two samples are both seen: the press in the next frame, the release
// in the one after, so that no tap is lost however quickly a driver gives it.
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

    // Lifts every finger, button and key at once (no release is reported) and keeps the screen size.
    void Clear();

    void Sample(InputFrame& frame) override;

private:
    struct Finger {
        Vector2 position;
        bool unsampled = true;  // went down after the last sample
        bool lifting = false;
        bool canceled = false;
    };
    // A button or key: held now, and whether a press or a release waits for the next sample.
    struct Switch {
        bool held = false;
        bool pressUnsampled = false;
        bool releasePending = false;
    };
    static void Press(Switch& s);
    static void Release(Switch& s);
    static bool SampleSwitch(Switch& s);

    std::map<int, Finger> fingers;
    std::map<int, int> fingerOrder;  // id -> order in which it went down
    int nextOrder = 0;
    Vector2 mousePosition;
    Switch mouse[InputFrame::MouseButtonCount];
    Switch keys[KeyCodeCount];
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace engine
