#pragma once
// The canvas-group fade the windows, popups, faders and the loading curtain share, until the engine's tweens
// offer one for canvas groups.
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class CanvasGroupTweens {
public:
    // Fades the group's alpha from its value when the tween starts; the group is the target, so the tween ends
    // silently when the group is destroyed.
    static engine::Tween DoFade(engine::CanvasGroup& group, float alpha, float duration);
};
