/*
 * Steers the finger by hand each frame, without tweens, between two world targets projected onto
 * the canvas. SetTargets puts the finger on the first target and heads it for the second; Update
 * projects the positions afresh, so the finger keeps after targets that move.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMerge.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"

void TutorialViewMerge::SetTargets(engine::Transform* fromTarget, engine::Transform* toTarget) {
    from = fromTarget;
    to = toTarget;
    isMovingForward = true;
    if (finger && from) finger->SetAnchoredPosition(CanvasPointOf(uiFactory.Get(), from->Position()));
}

void TutorialViewMerge::Update() {
    if (!IsPlaying()) return;
    if (!from || !to) {
        Stop();
        Hide();
        return;
    }
    if (!finger) return;
    const engine::Vector2 target =
        CanvasPointOf(uiFactory.Get(), (isMovingForward ? to : from)->Position());
    // The finger goes through the same projection as the target, so the difference between the two
    // is in canvas points.
    const engine::Vector2 fingerPoint = CanvasPointOf(uiFactory.Get(), finger->Position());
    const float along = (target - fingerPoint).SqrMagnitude();
    const engine::Vector3 apart = to->Position() - from->Position();
    // Squared, and without the height: a pauseMinDistance of 4 stands for two units on the ground.
    const float ground = apart.x * apart.x + apart.z * apart.z;
    // Both conditions are needed: with close targets the finger still finishes its leg before it
    // rests. The direction is kept, and the finger moves on once the targets part.
    if (ground < pauseMinDistance && along < changeDirectionMinDistance) return;
    const engine::Vector2 towards = target - fingerPoint;
    const float length = towards.Magnitude();
    // Keeps a finger that already stands on the target from dividing by zero. Dividing by the
    // length makes the step independent of the distance: speed 10 over 0.1 seconds moves it one
    // point.
    if (length > 1e-5f) {
        finger->SetAnchoredPosition(finger->AnchoredPosition() +
                                    towards * (speed * engine::Time::UnscaledDeltaTime() / length));
    }
    if (along < changeDirectionMinDistance) isMovingForward = !isMovingForward;
}

void TutorialViewMerge::VisitFields(engine::FieldVisitor& v) {
    TutorialView::VisitFields(v);
    engine::Field(v, "speed", speed);
    engine::Field(v, "changeDirectionMinDistance", changeDirectionMinDistance);
    engine::Field(v, "pauseMinDistance", pauseMinDistance);
    engine::Field(v, "from", from);
    engine::Field(v, "to", to);
}

REGISTER_INJECTION(TutorialViewMerge, void)
ENGINE_REGISTER_TYPE(TutorialViewMerge, "TutorialViewMerge", "TutorialView")
