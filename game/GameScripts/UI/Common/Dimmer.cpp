/*
 * Fades a background graphic in and out and switches its object on and off around the fades. Show
 * and Hide both run Initialize first, then kill the fade running on the graphic, so the latest
 * call wins.
 */
#include "game/GameScripts/UI/Common/Dimmer.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

void Dimmer::Initialize() {
    // A show before the first frame must neither read its own fade as the template's alpha nor be hidden by
    // the first frame.
    if (isInitialized) return;
    isInitialized = true;
    if (bg) initialDimmerAlpha = bg->GetColor().a;
    GetGameObject().SetActive(false);
}

void Dimmer::Show() {
    if (!bg) {
        engine::Log::Warning("The dimmer '{}' has no graphic to show.", Name());
        return;
    }
    // Has to come before the activation and the colour change below: the first call deactivates
    // the object and reads the alpha to fade back to.
    Initialize();
    engine::Tweens::KillTarget(bg.Get());
    GetGameObject().SetActive(true);
    engine::Color color = bg->GetColor();
    color.a = 0;
    bg->SetColor(color);
    engine::UITweens::DoFade(*bg, initialDimmerAlpha, FadeTime).SetRecyclable();
}

void Dimmer::Hide() {
    if (!bg) return;
    Initialize();
    engine::Tweens::KillTarget(bg.Get());
    engine::Ref<engine::GameObject> object(&GetGameObject());
    // The object stays active until the fade is over, or the dimmer would vanish at once.
    engine::UITweens::DoFade(*bg, 0, FadeTime).SetRecyclable().OnComplete([object] {
        if (object) object->SetActive(false);
    });
}

// Goes by the current alpha, so it stays true during a fade-out until the alpha reaches 0.
bool Dimmer::IsShown() const { return bg && bg->GetColor().a > 0; }

void Dimmer::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "bg", bg);
}

ENGINE_REGISTER_TYPE(Dimmer, "Dimmer", "Behaviour")
