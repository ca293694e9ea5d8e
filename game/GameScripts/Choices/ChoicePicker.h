#pragma once
// Which event a choice giver offers, and what answering one does to the shared pool of event ids in the saved
// record. A giver set to Sequential offers the pool's first id, one set to Random an id at a random index;
// either first refills an empty pool with every configured id in the config's key order. The picked id stays
// in the pool until the event is answered (PlayerProgress::ChoicesData::RemoveAvailableChoice). Any other setting is a fixed event and leaves the pool alone.
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"

class ChoicesConfig;

class ChoicePicker {
public:
    // None when the config has no entries to draw from.
    static ChoiceId Pick(ChoiceId choiceId, PlayerProgress::ChoicesData& pool, const ChoicesConfig& config);
};
