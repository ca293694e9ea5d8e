/*
 * Play puts the text at the world point and starts the inherited Animate, which collects the
 * sprite fades through JoinFades.
 */
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextWorld.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

void ScoreTextWorld::Play(const engine::Vector3& worldPosition) {
    GetTransform().SetPosition(worldPosition);
    Animate();
}

void ScoreTextWorld::JoinFades(engine::Sequence& fading, float fadeDuration) {
    // Empty entries in the list are skipped. Each fade is joined, not appended, so all the sprites
    // vanish together.
    for (const auto& image : images) {
        if (image) fading.Join(TweenExtensions::DoFade(*image, 0, fadeDuration).SetEase(engine::Ease::InSine));
    }
}

void ScoreTextWorld::VisitFields(engine::FieldVisitor& v) {
    ScoreText::VisitFields(v);
    engine::Field(v, "images", images);
}

ENGINE_REGISTER_TYPE(ScoreTextWorld, "ScoreTextWorld", "ScoreText")
