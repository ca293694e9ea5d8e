#include "game/GameScripts/Quests/Quest.h"

std::string ToString(Quest::State state) {
    switch (state) {
        case Quest::State::Locked: return "Locked";
        case Quest::State::Available: return "Available";
        case Quest::State::Accepted: return "Accepted";
        case Quest::State::Completed: return "Completed";
        case Quest::State::Finished: return "Finished";
    }
    return std::to_string(static_cast<std::int32_t>(state));
}
