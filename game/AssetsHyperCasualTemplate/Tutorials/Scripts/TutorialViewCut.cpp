/*
 * Registers a path view whose finger glides from the first point to the last over the duration and
 * returns in a hundredth of it: with a duration of 1, one second out and 0.01 back.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewCut.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TutorialViewCut::Loop(engine::Transform& fingerTransform, engine::Sequence sequence) {
    sequence.SetLoops(-1, engine::LoopType::Restart)
        .Append(engine::Tweens::DoLocalMove(fingerTransform, path.back(), duration))
        .Append(engine::Tweens::DoLocalMove(fingerTransform, path.front(), duration * 0.01f));
}

REGISTER_INJECTION(TutorialViewCut, void)
ENGINE_REGISTER_TYPE(TutorialViewCut, "TutorialViewCut", "TutorialViewPath")
