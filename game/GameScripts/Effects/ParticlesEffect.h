#pragma once
// A particle effect that the effects service clones once and hands out again and again: the asker moves it
// to a point and plays it. Plays queued with PlaySequence happen one per frame, in the order queued; delayed
// plays run on scaled time.
#include <deque>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

class ParticlesEffect : public engine::Behaviour {
public:
    // Moves the effect to the point, then plays it.
    void Play(const engine::Vector3& point);
    // Activates the object when it is inactive and plays the particle system.
    void Play();
    // Moves the effect to the point at once and queues a play there for a coming frame.
    void PlaySequence(const engine::Vector3& point);
    void Play(const engine::Vector3& point, float delay);
    void Play(const engine::Vector3& point, const engine::Color& color, float delay);
    // The start colour ranges from the colour to the same colour with alpha 0.25.
    void SetColor(const engine::Color& color);
    // Stops emitting and lets the live particles finish (children included); the queue is cleared.
    void Stop();
    // Stops and clears every particle at once (children included); the queue is cleared.
    void StopNow();
    bool IsPlaying() const;

    engine::ParticleSystem* System() const { return particleSystem.Get(); }
    std::size_t Queued() const { return sequence ? sequence->size() : 0; }

    void Awake() override { TryInitialize(); }
    void Update() override;
    void OnDestroy() override;

private:
    // Takes the particle system of this object; false (logged) when there is none.
    bool TryInitialize();

    engine::Ref<engine::ParticleSystem> particleSystem;
    std::optional<std::deque<engine::Vector3>> sequence;
    bool isInitialized = false;
};
