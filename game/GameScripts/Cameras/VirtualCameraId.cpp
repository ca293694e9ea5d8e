/*
 * Gives each camera role a fixed name, used in error messages, and turns an unlisted value such as
 * 7 into "7".
 */
#include "game/GameScripts/Cameras/VirtualCameraId.h"

std::string ToString(VirtualCameraId id) {
    switch (id) {
        case VirtualCameraId::Player: return "Player";
        case VirtualCameraId::Quest: return "Quest";
        case VirtualCameraId::Map: return "Map";
        case VirtualCameraId::Area: return "Area";
    }
    return std::to_string(static_cast<std::int32_t>(id));
}
