/*
 * Turns one device sample per frame into touch phases, finger movements and button and key edges.
 * A hook in the input sampling phase runs Sample, which fills frame, merges its contacts and lifts
 * with the touches of the frame before, and then moves the current button and key sets into their
 * previous counterparts. The queries compare those two sets, so their answers hold until the next
 * Sample.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/FramePhase.h"

namespace engine {

// injector is declared before device in the class, so it is already built when device copies the
// pointer. Swapping the two declarations would make device copy an unconstructed pointer.
InputSystem::InputSystem() : injector(std::make_shared<InputInjector>()), device(injector) {
    hookId = World::Get().AddHook(FramePhase::InputSampling, [this] { Sample(); });
}

InputSystem::~InputSystem() = default;

void InputSystem::SetDevice(std::shared_ptr<IInputDevice> value) {
    // The fallback keeps device non-null, which Sample relies on because it calls through it
    // without a check.
    device = value ? std::move(value) : injector;
}

void InputSystem::Sample() {
    device->Sample(frame);

    // Fingers keep the order in which they went down; a lifted finger leaves the list a frame after Ended.
    std::vector<Touch> next;
    next.reserve(frame.contacts.size() + frame.lifted.size());
    // Ended and canceled entries are skipped, so an id reused right after a lift starts again as
    // Began with no movement. The pointer refers into touches and holds until the list is replaced
    // below.
    auto previous = [this](int id) -> const Touch* {
        for (const Touch& t : touches) {
            if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
        }
        return nullptr;
    };
    auto placeOf = [this](int id) {
        for (std::size_t i = 0; i < touches.size(); ++i) {
            if (touches[i].fingerId == id) return i;
        }
        return touches.size();
    };
    // rank is the finger's place in the old list, or touches.size() for a new one, which puts it
    // behind the old ones; arrival breaks ties. With old fingers 5, 2 and contacts 2, 5, 9 the
    // ranks are 1, 0, 2, and the new list is 5, 2, 9.
    struct Ranked {
        std::size_t rank;
        std::size_t arrival;
        Touch touch;
    };
    std::vector<Ranked> ranked;
    std::size_t arrival = 0;
    for (const auto& c : frame.contacts) {
        Touch t{c.id, c.position, Vector2::Zero, TouchPhase::Began};
        if (const Touch* before = previous(c.id)) {
            t.deltaPosition = c.position - before->position;
            t.phase = t.deltaPosition.x != 0.0f || t.deltaPosition.y != 0.0f ? TouchPhase::Moved
                                                                              : TouchPhase::Stationary;
            ranked.push_back({placeOf(c.id), arrival++, t});
        } else {
            ranked.push_back({touches.size(), arrival++, t});
        }
    }
    for (const auto& l : frame.lifted) {
        Touch t{l.id, l.position, Vector2::Zero, l.canceled ? TouchPhase::Canceled : TouchPhase::Ended};
        if (const Touch* before = previous(l.id)) {
            t.deltaPosition = l.position - before->position;
            ranked.push_back({placeOf(l.id), arrival++, t});
        } else {
            // A finger put down and lifted between two samples has no earlier entry, so it appears
            // once, already finished, without a Began frame.
            ranked.push_back({touches.size(), arrival++, t});
        }
    }
    // A finger the device no longer reports (a device that was swapped, or one that lost track) is taken
    // away, so that whoever follows it sees its end.
    for (const Touch& before : touches) {
        // These had their one frame. Cancelling them again would bring them back in every later
        // frame.
        if (before.phase == TouchPhase::Ended || before.phase == TouchPhase::Canceled) continue;
        bool reported = std::any_of(ranked.begin(), ranked.end(),
                                    [&](const Ranked& r) { return r.touch.fingerId == before.fingerId; });
        if (!reported) {
            ranked.push_back({placeOf(before.fingerId), arrival++,
                              Touch{before.fingerId, before.position, Vector2::Zero, TouchPhase::Canceled}});
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.arrival < b.arrival;
    });
    for (auto& r : ranked) next.push_back(r.touch);
    touches = std::move(next);

    mousePosition = frame.mousePosition;
    // The old set must be saved before it is overwritten, or both sets would be equal and no edge
    // would ever show.
    previousMouseButtons = mouseButtons;
    mouseButtons = frame.mouseButtons;
    previousKeys = keys;
    keys = frame.keys;
    screenWidth = std::max(1, frame.screenWidth);
    screenHeight = std::max(1, frame.screenHeight);
}

bool InputSystem::MouseButton(int button) const {
    return button >= 0 && button < InputFrame::MouseButtonCount && mouseButtons[button];
}

bool InputSystem::MouseButtonDown(int button) const {
    // MouseButton comes first because its range check also guards the index into the previous set.
    return MouseButton(button) && !previousMouseButtons[button];
}

bool InputSystem::MouseButtonUp(int button) const {
    return button >= 0 && button < InputFrame::MouseButtonCount && !mouseButtons[button] &&
           previousMouseButtons[button];
}

namespace {
// None and Count stand for no key, so every query about them answers false.
bool ValidKey(KeyCode key) { return key != KeyCode::None && key != KeyCode::Count; }
}  // namespace

bool InputSystem::Key(KeyCode key) const { return ValidKey(key) && keys[static_cast<std::size_t>(key)]; }

bool InputSystem::KeyDown(KeyCode key) const {
    return ValidKey(key) && keys[static_cast<std::size_t>(key)] && !previousKeys[static_cast<std::size_t>(key)];
}

bool InputSystem::KeyUp(KeyCode key) const {
    return ValidKey(key) && !keys[static_cast<std::size_t>(key)] && previousKeys[static_cast<std::size_t>(key)];
}

}  // namespace engine
