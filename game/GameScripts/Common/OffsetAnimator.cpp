/*
 * Awake fetches the renderer's material once, and LateUpdate sets its main texture offset from the
 * scaled time.
 */
#include "game/GameScripts/Common/OffsetAnimator.h"

#include "engine/data/FieldVisitor.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

void OffsetAnimator::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) {
        engine::Log::Error("OffsetAnimator on '{}': the object has no renderer", Name());
        return;
    }
    material = renderer->GetMaterial();
}

void OffsetAnimator::LateUpdate() {
    if (!material) return;
    float time = static_cast<float>(engine::Time::ScaledTime());
    // Derived from the total time, not added up per frame: a speed of 0.5 at 10 s gives 5.
    // Changing the speed midway therefore makes the texture jump.
    material->SetTextureOffset(engine::Material::MainTexture, speed * time);
}

void OffsetAnimator::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "speed", speed);
    engine::Field(v, "id", id);
}

ENGINE_REGISTER_TYPE(OffsetAnimator, "OffsetAnimator", "Behaviour")
