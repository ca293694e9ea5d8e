#pragma once
// A quest to recruit people of one kind and bring them to the base; its target is a spawn point of the kind.
#include <cstdint>

#include "game/GameScripts/Quests/QuestConfig.h"

class CatchCharacterQuestConfig : public QuestConfig {
public:
    enum class SpawnPointType : std::int32_t { Id = 0, ClosestToPlayer = 1 };

    CharacterId TargetCharacterId = CharacterId::Student;
    SpawnPointType TargetSpawnPointType = SpawnPointType::ClosestToPlayer;
    std::int32_t TargetSpawnPointId = 0;

    bool IsShowTargetAvailable() const override { return true; }
    bool IsCharacterTarget(CharacterId id) const override { return id == TargetCharacterId; }

    void VisitFields(engine::FieldVisitor& v) override;
};

template <>
struct engine::EnumTraits<CatchCharacterQuestConfig::SpawnPointType> : engine::EnumRange<0, 1> {};
