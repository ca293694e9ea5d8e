/*
 * Moves and scales a UI icon by interpolating between a stored start and target, with the caller
 * supplying the share of the move. Setting a target captures the current state as the start, so
 * placement and scale come first, then targets, then the per-step moves. Position and scale run
 * separately but share one speed factor.
 */
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticleUI.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Math.h"
#include "engine/time/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float MinRandomization = 0.9f;
constexpr float MaxRandomization = 1.1f;

}  // namespace

void AttractableParticleUI::Initialize() {
    image = GetComponent<engine::Image>();
    rectTransform = image ? image->GetRectTransform() : nullptr;
    // Only logged: without a rect transform the position calls do nothing, while scaling still
    // works through the object's transform.
    if (!rectTransform) engine::Log::Error("The flying icon '{}' has no image on a rect transform to move.", Name());
    Deactivate();
    GenerateRandomization();
}

void AttractableParticleUI::Activate() { GetGameObject().SetActive(true); }

void AttractableParticleUI::Deactivate() { GetGameObject().SetActive(false); }

void AttractableParticleUI::TeleportTo(engine::Vector2 point) {
    if (rectTransform) rectTransform->SetAnchoredPosition(point);
    initialScreenPoint = point;
}

void AttractableParticleUI::SetScale(float scale) {
    initialScale = engine::Vector3(scale, scale, scale);
    GetTransform().SetLocalScale(initialScale);
}

void AttractableParticleUI::SetTargetScreenPoint(engine::Vector2 point) {
    // Recaptured here, so a retarget in mid-flight continues from the present position without a
    // jump.
    if (rectTransform) initialScreenPoint = rectTransform->AnchoredPosition();
    targetScreenPoint = point;
}

void AttractableParticleUI::SetTargetScale(float scale) {
    initialScale = GetTransform().LocalScale();
    targetScale = engine::Vector3(scale, scale, scale);
}

// The clamp stops a fast icon overshooting: factor 1.1 at t 0.95 gives 1.045, held at 1; factor
// 0.9 at t 1 gives 0.9.
float AttractableParticleUI::Progress(float t) const { return engine::Math::Clamp01(randomization * t); }

void AttractableParticleUI::MoveToTargetScreenPoint(float t) {
    if (rectTransform) {
        // Interpolates from the fixed start, not the current position, so repeated calls with the
        // same t don't accumulate.
        rectTransform->SetAnchoredPosition(engine::Vector2::Lerp(initialScreenPoint, targetScreenPoint, Progress(t)));
    }
}

void AttractableParticleUI::MoveToTargetScale(float t) {
    GetTransform().SetLocalScale(engine::Vector3::Lerp(initialScale, targetScale, Progress(t)));
}

void AttractableParticleUI::SetSprite(engine::Sprite* sprite) {
    if (image) image->SetSprite(sprite);
}

void AttractableParticleUI::GenerateRandomization() {
    randomization = engine::Random::Range(MinRandomization, MaxRandomization);
}

ENGINE_REGISTER_TYPE(AttractableParticleUI, "AttractableParticleUI", "Behaviour")
