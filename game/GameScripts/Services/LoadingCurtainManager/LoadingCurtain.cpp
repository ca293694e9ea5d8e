/*
 * Shows and hides a cover by changing the alpha of its canvas group, and runs a loader with it.
 * Show and Hide go through FadeTo, while ShowNow and HideNow set the alpha directly. The canvas
 * group and the loader are serialized references, and each is tested before use.
 */
#include "game/GameScripts/Services/LoadingCurtainManager/LoadingCurtain.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/UI/Common/Loader.h"

void LoadingCurtain::FadeTo(float alpha) {
    // The fades have the curtain as their target, so that a new one ends the running one where it is.
    engine::Tweens::KillTarget(this);
    if (!canvasGroup) {
        engine::Log::Error("The loading curtain '{}' has no canvas group to fade.", Name());
        return;
    }
    engine::UITweens::DoFade(*canvasGroup, alpha, FadeTime).SetTarget(this);
}

void LoadingCurtain::Show() {
    FadeTo(1);
    if (loader) loader->Play();
}

void LoadingCurtain::ShowNow() {
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (loader) loader->Play();
}

void LoadingCurtain::Hide() {
    FadeTo(0);
    if (loader) loader->Stop();
}

void LoadingCurtain::HideNow() {
    if (canvasGroup) canvasGroup->SetAlpha(0);
}

// Stops a loader that Show or ShowNow started and Hide has not ended, as happens after HideNow.
void LoadingCurtain::OnDisable() {
    if (loader) loader->Stop();
}

void LoadingCurtain::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "canvasGroup", canvasGroup);
    engine::Field(v, "loader", loader);
}

ENGINE_REGISTER_TYPE(LoadingCurtain, "LoadingCurtain", "Behaviour")
