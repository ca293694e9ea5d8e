/*
 * Pulses the image's colour with a looping tween sequence filed under this object's instance id.
 * StartHighlight replaces a running sequence, StopHighlight kills it, and IsHighlighted asks the
 * tween system, so there is no flag to keep in step.
 */
#include "game/GameScripts/UI/AreasMap/AreasMapItem.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

ENGINE_REGISTER_TYPE(AreasMapItem, "AreasMapItem", "Behaviour")

void AreasMapItem::SetImage(engine::Image* value) { image = value; }

bool AreasMapItem::IsHighlighted() const { return engine::Tweens::IsTweening(GetInstanceID()); }

void AreasMapItem::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    engine::Tweens::Kill(GetInstanceID());
    // Taken once, before the first pulse, so later highlights return to this colour and not to a
    // half-blended one.
    if (engine::Image* picture = image.Get()) initialColor = picture->GetColor();
}

void AreasMapItem::StartHighlight() {
    Initialize();
    engine::Image* picture = image.Get();
    if (!picture) return;
    picture->SetColor(initialColor);
    engine::Tweens::Kill(GetInstanceID());
    // With the default 0.15 s a cycle is 0.15 to white, 0.15 back and 0.45 of rest, 0.75 s in all.
    engine::Tweens::NewSequence()
                    .Append(engine::UITweens::DoColor(*picture, engine::Color::White, animationDuration))
                    .Append(engine::UITweens::DoColor(*picture, initialColor, animationDuration))
                    .AppendInterval(3 * animationDuration)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetId(GetInstanceID());
}

void AreasMapItem::StopHighlight() { engine::Tweens::Kill(GetInstanceID()); }

void AreasMapItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "Id", id);
    engine::Field(v, "image", image);
    engine::Field(v, "animationDuration", animationDuration);
}
