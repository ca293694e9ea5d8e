/*
 * Registers a path view whose finger runs evenly between the first and last points, passing over
 * those between. One pass takes twice the duration and ends where it began, so the yoyo's reversed
 * pass looks the same.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewSlideHorizontal.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void TutorialViewSlideHorizontal::Loop(engine::Transform& fingerTransform, engine::Sequence sequence) {
    sequence.SetLoops(-1, engine::LoopType::Yoyo)
        .Append(engine::Tweens::DoLocalMove(fingerTransform, path.back(), duration).SetEase(engine::Ease::Linear))
        .Append(engine::Tweens::DoLocalMove(fingerTransform, path.front(), duration).SetEase(engine::Ease::Linear));
}

REGISTER_INJECTION(TutorialViewSlideHorizontal, void)
ENGINE_REGISTER_TYPE(TutorialViewSlideHorizontal, "TutorialViewSlideHorizontal", "TutorialViewPath")
