#pragma once
// What an input device reports for one frame: the raw state from which the input system derives phases,
// movements and the pressed/released edges.
#include <bitset>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

struct InputFrame {
    struct Contact {
        int id = 0;
        Vector2 position;
    };
    struct Lift {
        int id = 0;
        Vector2 position;
        bool canceled = false;
    };
    static constexpr int MouseButtonCount = 3;

    // Fingers down now, and fingers lifted since the last frame.
    std::vector<Contact> contacts;
    std::vector<Lift> lifted;
    Vector2 mousePosition;
    std::bitset<MouseButtonCount> mouseButtons;  // 0 left, 1 right, 2 middle
    std::bitset<KeyCodeCount> keys;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace engine
