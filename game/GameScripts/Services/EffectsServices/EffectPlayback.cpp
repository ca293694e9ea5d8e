/*
 * Requests the effect first and reads the component's position only once the effect has arrived,
 * so a component that moved while the effect was being cloned gets it at its new place.
 */
#include "game/GameScripts/Services/EffectsServices/EffectPlayback.h"

#include "engine/events/Log.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"

void PlayEffectAt(IEffectsFactory* effects, EffectsId id, const engine::Component& where, engine::Vector3 offset,
                  std::string operation) {
    if (!effects) return;
    // The handle takes a non-const pointer, but the component is only read through it.
    engine::Ref<engine::Component> place(const_cast<engine::Component*>(&where));
    effects->GetEffect(id).Then([place, offset, operation = std::move(operation), id](
                                    const engine::Task<ParticlesEffect*>& task) {
        if (!place) return;
        if (task.IsFailed() || !task.Result()) {
            engine::Log::Error("{} on '{}': no {} effect: {}", operation, place->Name(), ToString(id), task.Error());
            return;
        }
        task.Result()->Play(place->GetTransform().Position() + offset);
    });
}
