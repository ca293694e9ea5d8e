/*
 * Builds a float tween that reads and writes a canvas group's alpha through a checked reference,
 * so a step after the group is gone reads 0 and writes nothing.
 */
#include "game/GameScripts/UI/Common/CanvasGroupTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

engine::Tween CanvasGroupTweens::DoFade(engine::CanvasGroup& group, float alpha, float duration) {
    engine::Ref<engine::CanvasGroup> target(&group);
    return engine::Tweens::To<float>(
               [target] { return target ? target->Alpha() : 0.0f; },
               [target](const float& value) {
                   if (target) target->SetAlpha(value);
               },
               alpha, duration)
        .SetTarget(&group);
}
