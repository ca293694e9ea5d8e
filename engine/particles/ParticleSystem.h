#pragma once
// A particle system as a state model: it plays for its duration (or loops), emits at a rate and in bursts,
// gives each particle a start colour, size, speed and lifetime, and ages the live particles on scaled time, so
// that a window can draw them. Playing and stopping reach the systems beneath it too unless told otherwise.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gradient.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    enum class StopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

    // A value that is either one constant or random between two.
    struct MinMaxCurve {
        enum class Mode { Constant = 0, TwoConstants = 1 };
        Mode mode = Mode::Constant;
        float constant = 1;
        float constantMin = 0;
        float constantMax = 1;

        MinMaxCurve() = default;
        MinMaxCurve(float value) : constant(value) {}
        MinMaxCurve(float min, float max) : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}
        // random01 in 0..1 picks between the two constants.
        float Evaluate(float random01) const;
        void VisitFields(FieldVisitor& v);
    };

    // A colour that is constant, random between two colours, taken from a gradient over the system's duration,
    // or a random point of a gradient.
    struct MinMaxGradient {
        enum class Mode { Color = 0, TwoColors = 1, Gradient = 2, RandomColor = 3 };
        Mode mode = Mode::Color;
        engine::Color color = engine::Color::White;
        engine::Color colorMin = engine::Color::White;
        engine::Color colorMax = engine::Color::White;
        engine::Gradient gradient;

        MinMaxGradient() = default;
        MinMaxGradient(const engine::Color& c) : color(c) {}
        MinMaxGradient(const engine::Color& min, const engine::Color& max)
            : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}
        MinMaxGradient(const engine::Gradient& g, Mode m = Mode::Gradient) : mode(m), gradient(g) {}
        // systemTime01 is how far the system is through its duration.
        engine::Color Evaluate(float random01, float systemTime01) const;
        void VisitFields(FieldVisitor& v);
    };

    struct Burst {
        float time = 0;
        int minCount = 0;
        int maxCount = 0;
        void VisitFields(FieldVisitor& v);
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        engine::Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
    };

    ParticleSystem() = default;

    // Starts from the beginning unless it is already playing; an inactive system does not start (logged).
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    // Removes the live particles and leaves the state as it is.
    void Clear(bool withChildren = true);
    // Adds particles at once, as the emitter would.
    void Emit(int count);

    // Playing, or stopped emitting while particles are still alive.
    bool IsPlaying() const { return state != State::Stopped; }
    bool IsEmitting() const { return state == State::Playing; }
    bool IsStopped() const { return state == State::Stopped; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& Particles() const { return particles; }
    // Seconds since Play within the current loop.
    float Time() const { return time; }

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds > 0.05f ? seconds : 0.05f; }
    bool Looping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value) { maxParticles = value < 0 ? 0 : value; }
    float RateOverTime() const { return rateOverTime; }
    void SetRateOverTime(float perSecond) { rateOverTime = perSecond < 0 ? 0 : perSecond; }

    const MinMaxCurve& StartLifetime() const { return startLifetime; }
    void SetStartLifetime(const MinMaxCurve& value) { startLifetime = value; }
    const MinMaxCurve& StartSize() const { return startSize; }
    void SetStartSize(const MinMaxCurve& value) { startSize = value; }
    const MinMaxCurve& StartSpeed() const { return startSpeed; }
    void SetStartSpeed(const MinMaxCurve& value) { startSpeed = value; }
    const MinMaxGradient& StartColor() const { return startColor; }
    void SetStartColor(const MinMaxGradient& value) { startColor = value; }

    int BurstCount() const { return static_cast<int>(bursts.size()); }
    // An index outside the bursts throws ArgumentOutOfRangeException; SetBurst at BurstCount adds one.
    const Burst& GetBurst(int index) const;
    void SetBurst(int index, const Burst& burst);
    void SetBursts(std::vector<Burst> value) { bursts = std::move(value); }

    // The systems on the objects beneath this one, active or not.
    std::vector<ParticleSystem*> ChildSystems() const;

    // One simulation step, for the particle module.
    void Simulate(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    enum class State { Stopped, Playing, Finishing };

    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void EmitBursts(float from, float to);
    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    float rateOverTime = 10;
    MinMaxCurve startLifetime{5};
    MinMaxCurve startSize{1};
    MinMaxCurve startSpeed{5};
    MinMaxGradient startColor;
    std::vector<Burst> bursts;

    State state = State::Stopped;
    float time = 0;
    bool firstStep = false;
    float emitCarry = 0;
    std::vector<Particle> particles;
};

template <>
struct EnumTraits<ParticleSystem::MinMaxCurve::Mode> : EnumRange<0, 1> {};
template <>
struct EnumTraits<ParticleSystem::MinMaxGradient::Mode> : EnumRange<0, 3> {};

}  // namespace engine
