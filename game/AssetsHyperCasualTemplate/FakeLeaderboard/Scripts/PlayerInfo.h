#pragma once
// One row's player on the fake leaderboard.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

struct PlayerInfo {
    engine::Ref<engine::Sprite> Country;
    std::string Username;
};
