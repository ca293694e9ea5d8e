/*
 * Checks the characters catalogue's lookups and a fighter's timing sums on configs built in
 * memory, with no content loaded. Entries creates each document, registers a link to it under a
 * character id and keeps ownership, so it has to stay alive while the catalogue is queried. The
 * tests then look entries up by id and type, ask for the lowest weight, or compute times from a
 * lone fighter config.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/events/Exceptions.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/FighterConfig.h"
#include "game/GameScripts/Characters/Configs/GuardConfig.h"
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"

namespace {

// Config documents of the kinds, held by the test as the catalogue would hold them.
struct Entries {
    std::vector<std::unique_ptr<CharacterConfig>> owned;

    template <class T>
    T* Add(CharactersConfig& config, CharacterId id, float weight = 1) {
        auto entry = std::make_unique<T>();
        // The weight is set only on kinds derived from EnemyConfig; for a PlayerConfig the
        // argument is ignored.
        if constexpr (std::is_base_of_v<EnemyConfig, T>) entry->Weight = weight;
        // Taken before the move below, which empties entry but leaves the document at the same
        // address.
        T* raw = entry.get();
        config.Configs().Set(id, engine::AssetLink<CharacterConfig>{"guid", engine::Ref<CharacterConfig>(raw)});
        owned.push_back(std::move(entry));
        return raw;
    }
};

}  // namespace

TEST(CharactersConfigTest, TypedLookupsGiveTheEntryOrTheMatchingError) {
    CharactersConfig config;
    Entries entries;
    RunnerConfig* girl = entries.Add<RunnerConfig>(config, CharacterId::Girl);
    // An id set to an empty link differs from an id never set: the first gives null, the second
    // throws.
    config.Configs().Set(CharacterId::Janitor, {});

    EXPECT_EQ(config.GetConfig<RunnerConfig>(CharacterId::Girl), girl);
    EXPECT_EQ(config.GetConfig<EnemyConfig>(CharacterId::Girl), girl) << "a base class of the entry's";
    EXPECT_EQ(config.GetConfig(CharacterId::Girl).Get(), girl) << "the untyped lookup";
    EXPECT_THROW(config.GetConfig<FighterConfig>(CharacterId::Girl), engine::InvalidCastException);
    EXPECT_THROW(config.GetConfig<FighterConfig>(CharacterId::Boxer), engine::KeyNotFoundException);
    EXPECT_EQ(config.GetConfig<CitizenConfig>(CharacterId::Janitor), nullptr) << "an empty entry";
}

TEST(CharactersConfigTest, TheLowestWeightCountsOnlyRecruitableKinds) {
    struct Case {
        const char* name;
        std::vector<float> weights;
        bool withPlayer;
        float lowest;
    };
    // The result when no recruitable entry exists, so a catalogue holding only the spy gives the
    // same answer as an empty one.
    const float none = std::numeric_limits<float>::max();
    const Case cases[] = {
        {"two kinds and the spy", {2, 0.5f}, true, 0.5f},
        {"only the spy", {}, true, none},
        {"no entry", {}, false, none},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CharactersConfig config;
        Entries entries;
        if (test.withPlayer) entries.Add<PlayerConfig>(config, CharacterId::Spy);
        CharacterId ids[] = {CharacterId::Student, CharacterId::Boxer};
        for (std::size_t i = 0; i < test.weights.size(); ++i) {
            entries.Add<GuardConfig>(config, ids[i], test.weights[i]);
        }
        EXPECT_EQ(config.GetLowestCharacterWeight(), test.lowest);
    }
}

TEST(CharactersConfigTest, AFightersTimesFollowItsDamageAndInterval) {
    FighterConfig fighter;
    fighter.Damage = 10;
    fighter.DamageInterval = 1;
    // 100 health at 10 per blow takes 10 blows, so 10 at interval 1 and 5 at interval 0.5.
    EXPECT_EQ(fighter.GetTimeToKill(100), 10);
    EXPECT_EQ(fighter.GetHealthToSurviveGivenTime(10), 100);
    fighter.DamageInterval = 0.5f;
    EXPECT_EQ(fighter.GetTimeToKill(100), 5);
    fighter.Damage = 0;
    EXPECT_TRUE(std::isinf(fighter.GetTimeToKill(100)));
}
