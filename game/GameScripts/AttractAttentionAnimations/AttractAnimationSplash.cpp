/*
 * Builds one endless sequence at each start: a callback puts scale and colour back, an interval
 * waits, then growth and fade run side by side. OnInitialize records the scale and colour that
 * each pass returns to, so it has to run before the first start. Stopping switches the object off
 * after its fade, and the next start switches it on again.
 */
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationSplash.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

bool AttractAnimationSplash::HasImage() const {
    if (image) return true;
    engine::Log::Error("AttractAnimationSplash on '{}': no graphic to splash.", Name());
    return false;
}

void AttractAnimationSplash::OnInitialize() {
    AttractAnimation::OnInitialize();
    initialScale = GetTransform().LocalScale();
    if (image) initialColor = image->GetColor();
}

void AttractAnimationSplash::StartAnimation() {
    Begin(true);
    if (!HasImage()) return;
    GetGameObject().SetActive(true);
    engine::Ref<AttractAnimationSplash> self(this);
    engine::Tweens::NewSequence()
        .SetId(TweenId())
        .SetLoops(-1, engine::LoopType::Restart)
        .AppendCallback([self] {
            if (!self) return;
            // StopAnimation leaves the scale wherever the growth had got to and the graphic faded,
            // so a fresh start must put both back before the tweens run.
            self->GetTransform().SetLocalScale(self->initialScale);
            if (self->image) self->image->SetColor(self->initialColor);
        })
        .AppendInterval(delay)
        .Append(engine::Tweens::DoScale(GetTransform(), finalScale, duration))
        .Join(engine::UITweens::DoFade(*image, 0, duration));
}

void AttractAnimationSplash::StopAnimation() {
    Begin(false);
    if (!HasImage()) return;
    engine::Ref<engine::GameObject> object(&GetGameObject());
    // The callback runs after this method has returned, so it holds the object itself and tests it
    // first.
    FadeOut(FadeOf(*image), stopDuration, [object] {
        if (object) object->SetActive(false);
    });
}

void AttractAnimationSplash::VisitFields(engine::FieldVisitor& v) {
    AttractAnimation::VisitFields(v);
    engine::Field(v, "image", image);
    engine::Field(v, "finalScale", finalScale);
    engine::Field(v, "stopDuration", stopDuration);
}

ENGINE_REGISTER_TYPE(AttractAnimationSplash, "AttractAnimationSplash", "AttractAnimation")
