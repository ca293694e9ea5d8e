/*
 * Registers a path view whose finger follows a smooth curve through the points over the duration,
 * then starts again from the first; the linear ease adds no slowing at either end.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMove.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TutorialViewMove::Loop(engine::Transform& fingerTransform, engine::Sequence sequence) {
    sequence.SetLoops(-1, engine::LoopType::Restart)
        .Append(engine::Tweens::DoLocalPath(fingerTransform, path, duration, engine::PathType::CatmullRom, 2)
                    .SetEase(engine::Ease::Linear));
}

REGISTER_INJECTION(TutorialViewMove, void)
ENGINE_REGISTER_TYPE(TutorialViewMove, "TutorialViewMove", "TutorialViewPath")
