/*
 * Shows a graphic, lets the base class flash its alpha, and hides it again when the tween reports
 * that it is done. Initialization, a finished flash and a finished stop all end in HideNow, so the
 * graphic has one resting state and each start has to activate its object again.
 */
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationTransparencyPop.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/Graphic.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"

bool AttractAnimationTransparencyPop::HasImage() const {
    if (image) return true;
    engine::Log::Error("AttractAnimationTransparencyPop on '{}': no graphic to flash.", Name());
    return false;
}

void AttractAnimationTransparencyPop::OnInitialize() {
    AttractAnimation::OnInitialize();
    HideNow();
}

void AttractAnimationTransparencyPop::StartAnimation() {
    Begin(true);
    if (!HasImage()) return;
    image->GetGameObject().SetActive(true);
    Flash(FadeOf(*image), HideWhenDone());
}

void AttractAnimationTransparencyPop::StopAnimation() {
    Begin(false);
    if (!HasImage()) return;
    FadeOut(FadeOf(*image), duration, HideWhenDone());
}

std::function<void()> AttractAnimationTransparencyPop::HideWhenDone() {
    // The callback fires later, when the component may be gone; a bare this could dangle by then.
    engine::Ref<AttractAnimationTransparencyPop> self(this);
    return [self] {
        if (self) self->HideNow();
    };
}

void AttractAnimationTransparencyPop::HideNow() {
    // OnInitialize comes through here, so a missing graphic is already logged at startup.
    if (!HasImage()) return;
    image->SetColor(ColorExtensions::SetA(image->GetColor(), 0));
    image->GetGameObject().SetActive(false);
}

void AttractAnimationTransparencyPop::VisitFields(engine::FieldVisitor& v) {
    AttractAnimation::VisitFields(v);
    engine::Field(v, "image", image);
}

ENGINE_REGISTER_TYPE(AttractAnimationTransparencyPop, "AttractAnimationTransparencyPop", "AttractAnimation")
