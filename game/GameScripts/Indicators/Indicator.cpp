/*
 * Turns a marker towards its target each frame and keeps its distance text and icons in step.
 * Update runs UpdateTowardsTarget, which ends in the OnUpdate hook, so a derived kind acts on a
 * frame that is already settled. Without a target the whole step is skipped, hook included. Awake
 * gathers the images that SetColor paints later.
 */
#include "game/GameScripts/Indicators/Indicator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationScale.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

void Indicator::Awake() {
    // SetColor reaches only the images gathered here, so a colour set before Awake paints nothing.
    images.clear();
    for (engine::Image* image : GetComponentsInChildren<engine::Image>(true)) images.emplace_back(image);
}

void Indicator::Update() { UpdateTowardsTarget(); }

void Indicator::UpdateTowardsTarget() {
    if (!target) return;
    engine::Transform& self = GetTransform();
    const engine::Vector3 p = self.Position();
    engine::Vector3 t = target->Position();
    // Giving the target the indicator's own height keeps the turn level and leaves height out of
    // the distance.
    t.y = p.y;
    const engine::Vector3 towards = t - p;
    // A near-zero vector has no direction to look along, so the last rotation stays.
    if (towards.SqrMagnitude() > 1e-10f) self.SetRotation(engine::Quaternion::LookRotation(towards));

    // A target 10 away with a radius of 2 reads "8m"; anywhere inside the radius reads "0m".
    const float distance = std::max(towards.Magnitude() - targetRadius, 0.0f);
    if (distanceText) distanceText->SetText(fmt::format("{:.0f}m", std::round(distance)));

    if (icons) {
        // Measured from the icons' own position, which may differ from the indicator's pivot used
        // for the text.
        engine::Vector3 c = icons->GetTransform().Position();
        c.y = p.y;
        const float edge = (t - c).Magnitude() - targetRadius;
        if (edge <= 0 && icons->IsShown()) icons->Hide();
        else if (edge > 0 && !icons->IsShown()) icons->Show();
    }
    OnUpdate();
}

void Indicator::SetTarget(engine::Transform* value) {
    target = value;
    // UpdateTowardsTarget returns early without a target, so the icons have to be hidden here.
    if (!value && icons) icons->HideNow();
}

void Indicator::SetColor(const engine::Color& color) {
    for (const auto& image : images) {
        if (image) image->SetColor(color);
    }
}

bool Indicator::IsAttractAnimationPlaying() const { return attractAnimation && attractAnimation->IsPlaying(); }

void Indicator::TryStartAttractAnimation() {
    if (attractAnimation && !attractAnimation->IsPlaying()) attractAnimation->StartAnimation();
}

void Indicator::TryStopAttractAnimation() {
    if (attractAnimation && attractAnimation->IsPlaying()) attractAnimation->StopAnimation();
}

void Indicator::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "icons", icons);
    engine::Field(v, "distanceText", distanceText);
    engine::Field(v, "attractAnimation", attractAnimation);
    engine::Field(v, "targetRadius", targetRadius);
}

ENGINE_REGISTER_TYPE(Indicator, "Indicator", "Behaviour")
