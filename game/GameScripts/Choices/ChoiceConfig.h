#pragma once
// The designers' entry of one story event a choice giver offers: its title, how many minutes the giver stays
// away once it is answered, and its answers in display order. Known to the game as ChoicesConfig::ChoiceConfig.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Choices/ChoiceId.h"
#include "game/GameScripts/Common/PriceOperations.h"

class ChoiceConfig {
public:
    class Choice {
    public:
        // The designers' label of the answer; nothing reads it.
        enum class ChoiceType : std::int32_t { Smart = 0, Dumb = 1, Funny = 2 };

        ChoiceType Type = ChoiceType::Smart;
        std::string Description;
        std::string Outcome;
        PriceOperations RewardOperations;
        // The answer's row uses the second row template.
        bool IsRV = false;

        void VisitFields(engine::FieldVisitor& v);
    };

    ChoiceId Id = ChoiceId::None;
    std::string Title;
    float Countdown = 15;  // minutes
    std::vector<Choice> Choices;

    void VisitFields(engine::FieldVisitor& v);
};

template <>
struct engine::EnumTraits<ChoiceConfig::Choice::ChoiceType> : engine::EnumRange<0, 2> {};
