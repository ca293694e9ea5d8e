/*
 * Holds the input a driver sets between frames and hands it to Sample in steps, one per frame.
 * Each finger id owns a queue of touches: drivers act on the last one through Down, while Sample
 * reads the first. Buttons and keys share a Switch, where Press and Release append changes and
 * SampleSwitch takes one per sample. Mouse position and screen size are not queued, so the last
 * value set before a sample is the one reported.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>
#include <vector>

#include "engine/events/Log.h"

namespace engine {

// Null also when the last touch is lifting: it still waits to be sampled but can no longer be
// moved or ended, and BeginTouch then queues a new one behind it.
InputInjector::Finger* InputInjector::Down(int id) {
    auto it = fingers.find(id);
    if (it == fingers.end() || it->second.empty() || it->second.back().lifting) return nullptr;
    return &it->second.back();
}

void InputInjector::BeginTouch(int id, Vector2 position) {
    if (Finger* down = Down(id)) {
        Log::Warning("InputInjector::BeginTouch: finger {} is already down; it is moved instead", id);
        down->position = position;
        return;
    }
    Finger finger;
    finger.position = position;
    finger.order = nextOrder++;
    fingers[id].push_back(finger);
}

void InputInjector::MoveTouch(int id, Vector2 position) {
    Finger* down = Down(id);
    if (!down) {
        Log::Warning("InputInjector::MoveTouch: finger {} is not down", id);
        return;
    }
    down->position = position;
}

void InputInjector::EndTouch(int id) {
    Finger* down = Down(id);
    if (!down) {
        Log::Warning("InputInjector::EndTouch: finger {} is not down", id);
        return;
    }
    down->lifting = true;
}

void InputInjector::EndTouch(int id, Vector2 position) {
    // The move comes first because a lifting finger is no longer found by Down. For a finger that
    // is not down, both calls warn.
    MoveTouch(id, position);
    EndTouch(id);
}

void InputInjector::CancelTouch(int id) {
    Finger* down = Down(id);
    if (!down) {
        Log::Warning("InputInjector::CancelTouch: finger {} is not down", id);
        return;
    }
    down->lifting = true;
    down->canceled = true;
}

bool InputInjector::IsTouchDown(int id) const {
    auto it = fingers.find(id);
    return it != fingers.end() && !it->second.empty() && !it->second.back().lifting;
}

void InputInjector::SetMousePosition(Vector2 position) { mousePosition = position; }

void InputInjector::PressMouse(int button) {
    if (button < 0 || button >= InputFrame::MouseButtonCount) {
        Log::Warning("InputInjector::PressMouse: there is no mouse button {}", button);
        return;
    }
    Press(mouse[button]);
}

void InputInjector::ReleaseMouse(int button) {
    if (button < 0 || button >= InputFrame::MouseButtonCount) {
        Log::Warning("InputInjector::ReleaseMouse: there is no mouse button {}", button);
        return;
    }
    Release(mouse[button]);
}

void InputInjector::PressKey(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    Press(keys[static_cast<int>(key)]);
}

void InputInjector::ReleaseKey(KeyCode key) {
    if (key == KeyCode::None || key == KeyCode::Count) return;
    Release(keys[static_cast<int>(key)]);
}

void InputInjector::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("InputInjector::SetScreenSize: {} x {} is not a screen size; kept {} x {}", width, height,
                     screenWidth, screenHeight);
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

// The mouse position and the touch order counter are kept too.
void InputInjector::Clear() {
    fingers.clear();
    for (auto& s : mouse) s = Switch{};
    for (auto& s : keys) s = Switch{};
}

void InputInjector::Press(Switch& s) {
    // The state after all waiting changes decides, so a repeated press adds nothing. From
    // released, press, press, release queues true, false, and the next two samples report held,
    // then released.
    bool will = s.changes.empty() ? s.held : s.changes.back();
    if (!will) s.changes.push_back(true);
}

void InputInjector::Release(Switch& s) {
    bool will = s.changes.empty() ? s.held : s.changes.back();
    if (will) s.changes.push_back(false);
}

bool InputInjector::SampleSwitch(Switch& s) {
    if (!s.changes.empty()) {
        s.held = s.changes.front();
        s.changes.pop_front();
    }
    return s.held;
}

void InputInjector::Sample(InputFrame& frame) {
    frame.contacts.clear();
    frame.lifted.clear();
    std::vector<std::pair<int, int>> order;  // (order, id) of the touch each finger's samples follow
    order.reserve(fingers.size());
    // front() needs a non-empty queue: BeginTouch adds a touch as it creates one, and the erase
    // below drops a queue that runs empty.
    for (const auto& [id, touches] : fingers) order.emplace_back(touches.front().order, id);
    std::sort(order.begin(), order.end());
    for (const auto& [rank, id] : order) {
        std::deque<Finger>& touches = fingers[id];
        Finger& f = touches.front();
        // A touch begun and ended between two samples is still unsampled, so it is first reported
        // as a contact, and as a lift one sample later.
        if (f.lifting && !f.unsampled) {
            frame.lifted.push_back({id, f.position, f.canceled});
            // A touch of the same finger that waits goes down in the next sample, after this end is seen.
            touches.pop_front();
            if (touches.empty()) fingers.erase(id);
            continue;
        }
        f.unsampled = false;
        frame.contacts.push_back({id, f.position});
    }
    frame.mousePosition = mousePosition;
    for (int b = 0; b < InputFrame::MouseButtonCount; ++b) frame.mouseButtons[b] = SampleSwitch(mouse[b]);
    for (std::size_t k = 0; k < KeyCodeCount; ++k) frame.keys[k] = SampleSwitch(keys[k]);
    frame.screenWidth = screenWidth;
    frame.screenHeight = screenHeight;
}

}  // namespace engine
