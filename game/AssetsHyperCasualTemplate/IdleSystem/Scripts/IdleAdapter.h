#pragma once
// Where the idle system's upgrades are handed for views to reach; it keeps them by address, as they stay with
// the system.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/AssetsHyperCasualTemplate/IdleSystem/Scripts/IdleSystem.h"

class IdleAdapter : public engine::Behaviour {
public:
    void Initialize(std::vector<IdleSystem::Upgrade>& list);
    const std::vector<IdleSystem::Upgrade*>& Upgrades() const { return upgrades; }

private:
    std::vector<IdleSystem::Upgrade*> upgrades;
};
