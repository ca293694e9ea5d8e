#pragma once
// A stand-alone fireworks behaviour for scenes: bursts of its particle system at points of the camera's
// viewport (the designers' rectangles first, then random ones), or around its starting position in the world.
// Viewport bursts need a camera from Initialize; without one they log an error and play nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine

class Fireworks : public engine::Behaviour {
public:
    struct Vector2Random {
        float xMin = 0;
        float xMax = 0;
        float yMin = 0;
        float yMax = 0;
        void VisitFields(engine::FieldVisitor& v);
    };

    void Initialize(engine::Camera* value) { camera = value; }
    // count bursts (endless for 0), delay seconds of real time apart.
    void StartFireworks();
    // count bursts (endless for 0) at random points within worldRadius of the starting position, on scaled time.
    void StartFireworksWorld();
    void StopFireworks();
    // Also clears the live particles.
    void StopFireworksNow();
    void PlayAtViewportPosition(const Vector2Random& rule);
    void PlayRandom();
    engine::Event<>& OnPlay() { return onPlay; }

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine Bursts(int bursts);
    // Moves to the viewport point and plays; false (logged) without a camera.
    bool PlayAtViewport(float x, float y, const char* what);
    // The id of the world bursts' sequence.
    int SequenceId() const;

    float delay = 1;
    engine::Ref<engine::Camera> camera;
    float distanceFromCamera = 10;
    std::vector<Vector2Random> optinalRules;
    int count = 0;
    engine::Vector2 viewportScale{1, 1};
    engine::Vector2 viewportOffset{0, 0};
    float worldRadius = 2;
    engine::RoutineHandle fireworksCor;
    engine::Ref<engine::ParticleSystem> fireworksPS;
    engine::Vector3 initialPosition;
    engine::Event<> onPlay;
};
