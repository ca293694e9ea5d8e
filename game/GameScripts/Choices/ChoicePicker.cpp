/*
 * Resolves a giver's setting to the event it offers, refilling the shared pool when a draw finds
 * it empty.
 */
#include "game/GameScripts/Choices/ChoicePicker.h"

#include <vector>

#include "game/GameScripts/Choices/ChoicesConfig.h"

ChoiceId ChoicePicker::Pick(ChoiceId choiceId, PlayerProgress::ChoicesData& pool, const ChoicesConfig& config) {
    if (choiceId != ChoiceId::Sequential && choiceId != ChoiceId::Random) return choiceId;
    if (pool.AvailableChoices.empty()) {
        std::vector<ChoiceId> every;
        for (const auto& [id, entry] : config.Configs()) every.push_back(id);
        pool.SetAvailableChoices(every);
    }
    // A config without entries leaves nothing to offer.
    if (pool.AvailableChoices.empty()) return ChoiceId::None;
    // The pool has at least one id here, and the setting can only be one of the two drawing modes.
    return choiceId == ChoiceId::Sequential ? pool.GetFirstChoice() : pool.GetRandomChoice();
}
