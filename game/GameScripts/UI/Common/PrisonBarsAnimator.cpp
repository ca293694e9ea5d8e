/*
 * Places two panels by their anchors, which are fractions of the parent, so the motion fits any
 * screen size. Opening sets the anchors at once and closing tweens them; both first kill what runs
 * under the shared tweenId, so the last call wins.
 */
#include "game/GameScripts/UI/Common/PrisonBarsAnimator.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

void PrisonBarsAnimator::Awake() {
    // Taken before the first kill, so that this instance touches only its own tweens.
    tweenId = GetInstanceID();
    OpenBarsNow();
}

void PrisonBarsAnimator::OpenBarsNow() {
    engine::Tweens::Kill(tweenId);
    if (left) {
        // The left panel fills -1 to 0 of the parent's width and the right one 1 to 2, each just
        // past its edge.
        left->SetAnchorMin(engine::Vector2(-1, 0));
        left->SetAnchorMax(engine::Vector2(0, 1));
    }
    if (right) {
        right->SetAnchorMin(engine::Vector2(1, 0));
        right->SetAnchorMax(engine::Vector2(2, 1));
    }
}

void PrisonBarsAnimator::PlayCloseBarsAnimation() {
    engine::Tweens::Kill(tweenId);
    engine::Sequence close = engine::Tweens::NewSequence().SetId(tweenId).AppendInterval(delay);
    float at = delay;
    if (left) {
        // The left panel ends at -0.5 to 0.5 and the right one at 0.5 to 1.5, so their inner edges
        // meet at 0.5.
        close.Insert(at, engine::UITweens::DoAnchorMin(*left, engine::Vector2(-0.5f, 0), duration));
        close.Insert(at, engine::UITweens::DoAnchorMax(*left, engine::Vector2(0.5f, 1), duration));
    }
    if (right) {
        close.Insert(at, engine::UITweens::DoAnchorMin(*right, engine::Vector2(0.5f, 0), duration));
        close.Insert(at, engine::UITweens::DoAnchorMax(*right, engine::Vector2(1.5f, 1), duration));
    }
}

void PrisonBarsAnimator::OnDestroy() { engine::Tweens::Kill(tweenId); }

void PrisonBarsAnimator::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "left", left);
    engine::Field(v, "right", right);
    engine::Field(v, "delay", delay);
    engine::Field(v, "duration", duration);
}

ENGINE_REGISTER_TYPE(PrisonBarsAnimator, "PrisonBarsAnimator", "Behaviour")
