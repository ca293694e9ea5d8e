/*
 * Rebuilds the list of upgrade addresses from the caller's vector, which must not reallocate while
 * they are in use.
 */
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleAdapter.h"

#include "engine/data/TypeRegistry.h"

void IdleAdapter::Initialize(std::vector<IdleSystem::Upgrade>& list) {
    upgrades.clear();
    for (IdleSystem::Upgrade& upgrade : list) upgrades.push_back(&upgrade);
}

ENGINE_REGISTER_TYPE(IdleAdapter, "IdleAdapter", "Behaviour")
