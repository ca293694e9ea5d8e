/*
 * Owns the event that it hands out by reference, so callers must not use it beyond this
 * behaviour's lifetime.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "game/GameScripts/Services/UpdateProvider/IUpdateProvider.h"

// Raises OnUpdate every frame.
class UpdateProvider : public engine::Behaviour, public IUpdateProvider {
public:
    engine::Event<>& OnUpdate() override { return onUpdate; }
    void Update() override;

private:
    engine::Event<> onUpdate;
};
