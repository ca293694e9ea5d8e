/*
 * Turns a rect with an endless tween that is found again by its target, so no handle is kept;
 * without a rect, Play and Stop do nothing.
 */
#include "game/GameScripts/UI/Common/Loader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void Loader::Play() {
    if (!rectTransform) return;
    // Repeated calls would otherwise stack rotations on the same rect.
    engine::Tweens::KillTarget(rectTransform.Get());
    rectTransform->SetLocalRotation(engine::Quaternion::Identity);
    // A full turn ends where it began, so the restart of each loop shows no jump. FastBeyond360 is
    // needed because the shortest way to -360 degrees is no movement at all.
    engine::Tweens::DoLocalRotate(*rectTransform, engine::Vector3(0, 0, -360), cycleDuration,
                                  engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void Loader::Stop() {
    if (rectTransform) engine::Tweens::KillTarget(rectTransform.Get());
}

void Loader::ShowAndPlay() {
    GetGameObject().SetActive(true);
    Play();
}

void Loader::HideAndStop() {
    GetGameObject().SetActive(false);
    Stop();
}

void Loader::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "rectTransform", rectTransform);
    engine::Field(v, "cycleDuration", cycleDuration);
}

ENGINE_REGISTER_TYPE(Loader, "Loader", "Behaviour")
