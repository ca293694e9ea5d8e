/*
 * Plays one particle system again and again at changing places, in two independent ways.
 * StartFireworks runs the Bursts routine and needs the camera; StartFireworksWorld builds a
 * looping tween sequence and does not. Both move this object's own transform before a play.
 * Restarting one way replaces only its own earlier run, while StopFireworks ends both.
 */
#include "game/GameScripts/Effects/Fireworks.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweens.h"

void Fireworks::Vector2Random::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "xMin", xMin);
    engine::Field(v, "xMax", xMax);
    engine::Field(v, "yMin", yMin);
    engine::Field(v, "yMax", yMax);
}

void Fireworks::Awake() {
    // Kept because each burst moves the transform; world bursts centred on the current position
    // would drift away from the start.
    initialPosition = GetTransform().Position();
    fireworksPS = GetGameObject().GetComponent<engine::ParticleSystem>();
    if (!fireworksPS) engine::Log::Error("Fireworks on '{}': there is no particle system on its object.", Name());
}

// Start, stop and destroy all take the id from here, because Kill matches the sequence by it.
// Without a particle system the behaviour's own id serves.
int Fireworks::SequenceId() const { return fireworksPS ? fireworksPS->GetInstanceID() : GetInstanceID(); }

void Fireworks::StartFireworks() {
    // The old routine ends before the camera check, so a call that fails for want of a camera
    // still stops the earlier bursts.
    if (fireworksCor) StopRoutine(fireworksCor);
    fireworksCor = {};
    if (!camera) {
        engine::Log::Error("Fireworks on '{}': StartFireworks before Initialize gave it a camera; nothing is played.",
                           Name());
        return;
    }
    fireworksCor = StartRoutine(Bursts(count), "fireworks");
}

engine::Routine Fireworks::Bursts(int bursts) {
    // With 5 bursts and 2 rules, bursts 0 and 1 use the rules and 2 to 4 are random. For 0 the
    // first test always holds, and the rules are still used only once each.
    for (int n = 0; bursts == 0 || n < bursts; ++n) {
        if (n < static_cast<int>(optinalRules.size())) {
            PlayAtViewportPosition(optinalRules[n]);
        } else {
            PlayRandom();
        }
        co_await engine::WaitForSecondsRealtime{delay};
    }
}

bool Fireworks::PlayAtViewport(float x, float y, const char* what) {
    if (!camera) {
        engine::Log::Error("Fireworks on '{}': {} before Initialize gave it a camera; nothing is played.", Name(), what);
        return false;
    }
    GetTransform().SetPosition(camera->ViewportToWorldPoint(engine::Vector3(x, y, distanceFromCamera)));
    if (fireworksPS) fireworksPS->Play();
    // True means that a camera was there and the object moved, also when there is no particle
    // system to play.
    return true;
}

void Fireworks::PlayAtViewportPosition(const Vector2Random& rule) {
    float x = engine::Random::Range(rule.xMin, rule.xMax);
    float y = engine::Random::Range(rule.yMin, rule.yMax);
    PlayAtViewport(x, y, "PlayAtViewportPosition");
}

void Fireworks::PlayRandom() {
    // The scale applies before the offset: a drawn 0.8 with scale 0.5 and offset 0.25 gives 0.65.
    float x = engine::Random::Value() * viewportScale.x + viewportOffset.x;
    float y = engine::Random::Value() * viewportScale.y + viewportOffset.y;
    PlayAtViewport(x, y, "PlayRandom");
}

void Fireworks::StartFireworksWorld() {
    const int id = SequenceId();
    engine::Tweens::Kill(id);
    // The sequence's callback tests this reference before use, as the behaviour may be gone when
    // it fires.
    engine::Ref<Fireworks> self(this);
    // The callback stands before the interval, so the first burst does not wait for the delay. A
    // count of 0 becomes -1, the endless loop.
    engine::Tweens::NewSequence()
        .SetId(id)
        .SetTarget(this)
        .SetLoops(count == 0 ? -1 : count)
        .AppendCallback([self] {
            if (!self) return;
            self->GetTransform().SetPosition(self->initialPosition +
                                             engine::Random::InsideUnitSphere() * self->worldRadius);
            if (self->fireworksPS) self->fireworksPS->Play();
        })
        .AppendInterval(delay);
    // Raised once per start, not per burst; viewport bursts do not raise it.
    onPlay.Raise();
}

void Fireworks::StopFireworks() {
    if (fireworksCor) StopRoutine(fireworksCor);
    fireworksCor = {};
    engine::Tweens::Kill(SequenceId());
}

void Fireworks::StopFireworksNow() {
    // Both sources of bursts end before the particles are cleared, so none of them refills the
    // system afterwards.
    StopFireworks();
    if (fireworksPS) fireworksPS->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

void Fireworks::OnDestroy() { engine::Tweens::Kill(SequenceId()); }

void Fireworks::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "delay", delay);
    engine::Field(v, "distanceFromCamera", distanceFromCamera);
    engine::Field(v, "optinalRules", optinalRules);
    engine::Field(v, "count", count);
    engine::Field(v, "viewportScale", viewportScale);
    engine::Field(v, "viewportOffset", viewportOffset);
    engine::Field(v, "worldRadius", worldRadius);
}

ENGINE_REGISTER_TYPE(Fireworks, "Fireworks", "Behaviour")
