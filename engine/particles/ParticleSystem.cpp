/*
 * Runs an emitter through its states and moves the particles it makes. PlaySelf resets the clock;
 * Simulate then ages live particles, removes expired ones and emits bursts and the timed rate
 * through Emit. A system that is stopped, or reaches its duration without looping, stays in
 * Finishing until its last particle is gone. Play, Stop and Clear can reach the systems beneath,
 * while enabling and disabling touch just this one.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "engine/particles/ParticleModule.h"
#include "engine/time/Random.h"

ENGINE_REGISTER_TYPE(engine::ParticleSystem, "ParticleSystem", "Behaviour")

namespace engine {
namespace {

// A uniform z with a uniform angle spreads directions evenly over the unit sphere; z = 0.6 gives a
// ring of radius 0.8.
Vector3 RandomDirection() {
    float z = Random::Range(-1.0f, 1.0f);
    float phi = Random::Range(0.0f, 2 * Math::PI);
    float r = Math::Sqrt(Math::Max(0.0f, 1 - z * z));
    return {r * Math::Cos(phi), r * Math::Sin(phi), z};
}

}  // namespace

float ParticleSystem::MinMaxCurve::Evaluate(float random01) const {
    return mode == Mode::TwoConstants ? Math::LerpUnclamped(constantMin, constantMax, random01) : constant;
}

void ParticleSystem::MinMaxCurve::VisitFields(FieldVisitor& v) {
    Field(v, "mode", mode);
    Field(v, "constant", constant);
    Field(v, "constantMin", constantMin);
    Field(v, "constantMax", constantMax);
}

engine::Color ParticleSystem::MinMaxGradient::Evaluate(float random01, float systemTime01) const {
    switch (mode) {
        case Mode::Color: return color;
        case Mode::TwoColors: return engine::Color::LerpUnclamped(colorMin, colorMax, random01);
        case Mode::Gradient: return gradient.Evaluate(systemTime01);
        case Mode::RandomColor: return gradient.Evaluate(random01);
    }
    return color;
}

void ParticleSystem::MinMaxGradient::VisitFields(FieldVisitor& v) {
    Field(v, "mode", mode);
    Field(v, "color", color);
    Field(v, "colorMin", colorMin);
    Field(v, "colorMax", colorMax);
    Field(v, "gradient", gradient);
}

void ParticleSystem::Burst::VisitFields(FieldVisitor& v) {
    Field(v, "time", time);
    Field(v, "minCount", minCount);
    Field(v, "maxCount", maxCount);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    for (ParticleSystem* child : ChildSystems()) f(*child);
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
    std::vector<ParticleSystem*> out;
    // Starting from the child objects keeps this system out of the list, so ForSelfAndChildren
    // does not visit it twice.
    for (Transform* child : GetTransform().Children()) {
        for (ParticleSystem* s : child->GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) out.push_back(s);
    }
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    if (!IsActiveAndEnabled()) {
        Log::Warning("ParticleSystem on '{}': Play ignored, the system is not active and enabled.", Name());
        return;
    }
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.IsActiveAndEnabled()) s.PlaySelf();
    });
}

void ParticleSystem::PlaySelf() {
    // A playing system is not restarted, but a finishing one starts over and keeps its live
    // particles.
    if (state == State::Playing) return;
    state = State::Playing;
    time = 0;
    emitCarry = 0;
    firstStep = true;
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::StopSelf(StopBehavior behavior) {
    if (behavior == StopBehavior::StopEmittingAndClear) particles.clear();
    state = particles.empty() ? State::Stopped : State::Finishing;
    time = 0;
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        s.particles.clear();
        // Finishing only waits for particles to die, so with none left it ends here; a playing
        // system goes on emitting.
        if (s.state == State::Finishing) s.state = State::Stopped;
    });
}

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    Vector3 origin = t.Position();
    float systemTime01 = Math::Clamp01(time / duration);
    // count is a number of attempts: those beyond maxParticles are dropped, not saved for later,
    // and a lifetime of 0 or less uses one up without adding a particle.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = RandomDirection() * startSpeed.Evaluate(Random::Value());
        p.color = startColor.Evaluate(Random::Value(), systemTime01);
        p.size = startSize.Evaluate(Random::Value());
        p.lifetime = startLifetime.Evaluate(Random::Value());
        if (p.lifetime > 0) particles.push_back(p);
    }
}

const ParticleSystem::Burst& ParticleSystem::GetBurst(int index) const {
    if (index < 0 || index >= BurstCount()) throw ArgumentOutOfRangeException("index", std::to_string(index));
    return bursts[index];
}

void ParticleSystem::SetBurst(int index, const Burst& burst) {
    if (index == BurstCount()) {
        bursts.push_back(burst);
        return;
    }
    if (index < 0 || index > BurstCount()) throw ArgumentOutOfRangeException("index", std::to_string(index));
    bursts[index] = burst;
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Burst& b : bursts) {
        // The window excludes from and includes to, so adjoining steps do not fire a burst twice:
        // one at 1.0 fires in 0.9 to 1.0, not in 1.0 to 1.1. firstStep admits a burst at exactly
        // from, such as time 0.
        bool due = (b.time > from || (firstStep && b.time >= from)) && b.time <= to;
        if (!due) continue;
        // The two counts may come in either order: 5 and 3 draw from Range(3, 6).
        int low = Math::Min(b.minCount, b.maxCount);
        int high = Math::Max(b.minCount, b.maxCount);
        Emit(Random::Range(low, high + 1));
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    // The negated test also catches NaN. A step of zero can still fire the bursts due at the
    // start.
    if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) deltaTime = 0;
    // Ageing comes before emission, so particles born in this step stay at the origin with age 0
    // until the next.
    for (Particle& p : particles) {
        p.age += deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

    if (state == State::Playing && (deltaTime > 0 || firstStep)) {
        float from = time;
        float to = time + deltaTime;
        // A frame longer than whole cycles passes the end once: the skipped cycles' bursts are not replayed.
        if (looping && to > 2 * duration) to = duration + std::fmod(to - duration, duration);
        // A loop that passes the end emits the rest of this cycle's bursts, then the next cycle's.
        while (true) {
            float end = Math::Min(to, duration);
            EmitBursts(from, end);
            firstStep = false;
            if (to < duration) break;
            if (!looping) break;
            to -= duration;
            from = 0;
            // Raised again so that the new cycle's burst at time 0 is due. If to lands exactly on
            // 0, the flag stays up and that burst fires in the next step.
            firstStep = true;
            if (to <= 0) break;
        }
        emitCarry += rateOverTime * deltaTime;
        int byRate = static_cast<int>(emitCarry);
        // The fraction is kept for later steps: at rate 10, steps of 0.0625 add 0.625 each, so the
        // first emits none and the second emits 1 and keeps 0.25.
        emitCarry -= static_cast<float>(byRate);
        Emit(byRate);
        time = looping ? to : Math::Min(time + deltaTime, duration);
        if (!looping && time >= duration) state = State::Finishing;
    }
    if (state == State::Finishing && particles.empty()) state = State::Stopped;
}

void ParticleSystem::OnEnable() {
    ParticleModule::Join(*this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    StopSelf(StopBehavior::StopEmittingAndClear);
    ParticleModule::Leave(*this);
}

void ParticleSystem::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "duration", duration);
    Field(v, "looping", looping);
    Field(v, "playOnAwake", playOnAwake);
    Field(v, "maxParticles", maxParticles);
    Field(v, "rateOverTime", rateOverTime);
    Field(v, "startLifetime", startLifetime);
    Field(v, "startSize", startSize);
    Field(v, "startSpeed", startSpeed);
    Field(v, "startColor", startColor);
    Field(v, "bursts", bursts);
    // Values read in bypass the setters, so they are passed through them here; a duration of 0
    // becomes 0.05, which keeps the division in Emit valid.
    if (v.IsReading()) {
        SetDuration(duration);
        SetMaxParticles(maxParticles);
        SetRateOverTime(rateOverTime);
    }
}

}  // namespace engine
