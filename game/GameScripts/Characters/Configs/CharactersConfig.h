#pragma once
// The tuning of every kind of character: one config document per CharacterId, of the class that matches the
// kind, and the recovery durations of recruiting and arrest.
#include <limits>

#include "engine/assets/AssetLink.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "game/GameScripts/Characters/Configs/CharacterConfig.h"
#include "game/GameScripts/Characters/Configs/EnemyConfig.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"

class CharactersConfig : public ConfigsContainerDictionary<engine::AssetLink<CharacterConfig>, CharacterId> {
public:
    using Base = ConfigsContainerDictionary<engine::AssetLink<CharacterConfig>, CharacterId>;
    // Seconds for a progress to fall back from complete to nothing.
    float RecruitingDefaultRecoveryDuration = 1;
    float ArrestingDefaultRecoveryDuration = 1;

    // The untyped entry, for the callers that need only the icon and the template.
    using Base::GetConfig;

    // The entry of the id as a T: an id without an entry is the missing-key error, an entry of another class the
    // invalid-cast error, an empty entry none.
    template <class T>
    T* GetConfig(CharacterId configId) {
        CharacterConfig* entry = Base::GetConfig(configId).Get();
        if (!entry) return nullptr;
        auto* typed = dynamic_cast<T*>(entry);
        if (!typed) {
            throw engine::InvalidCastException("The config of " + ToString(configId) + " is not a " +
                                               engine::TypeNameOf<T>() + ".");
        }
        return typed;
    }

    // The least Weight of the recruitable kinds; the largest finite float when there is none.
    float GetLowestCharacterWeight() const;

    void VisitFields(engine::FieldVisitor& v) override;
};
