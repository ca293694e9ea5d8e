/*
 * Plays a score text that moves up, scales and fades, then destroys its own object. The Play
 * overloads here set the colour, then the text, and pass on to the one that takes a position
 * alone. The move and the fading sequence carry one id made from the transform, so a single Kill
 * stops both, on a restart as on destruction.
 */
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreText.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"

engine::Event<ScoreText*>& ScoreText::OnDestroyed() {
    // One event serves all score texts and is created at its first use.
    static engine::Event<ScoreText*> onDestroyed;
    return onDestroyed;
}

void ScoreText::Play(const engine::Vector3& worldPosition, const std::string& text) {
    if (textField) textField->SetText(text);
    Play(worldPosition);
}

void ScoreText::Play(const engine::Vector3& worldPosition, const std::string& text, const engine::Color& color) {
    if (textField) textField->SetColor(color);
    Play(worldPosition, text);
}

void ScoreText::Animate() {
    engine::Transform& transform = GetTransform();
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    const engine::TweenId id(&transform);
    // This comes before the position is read, or an earlier move would go on pulling the text
    // towards its old goal.
    engine::Tweens::Kill(id);

    const engine::Vector3 start = transform.LocalPosition();
    engine::Tweens::DoLocalMove(transform, start + engine::Vector3(0, moveUpDistance, 0), duration)
        .SetEase(engine::Ease::Linear)
        .SetId(id);

    // With a duration of 2 and an offset of 0.25, fading waits 0.5 and lasts 1.5, ending together
    // with the move.
    const float fadeDuration = duration * (1 - fadingStartOffset);
    engine::Sequence fading = engine::Tweens::NewSequence().SetId(id).SetDelay(duration * fadingStartOffset);
    fading.Append(engine::Tweens::DoScale(transform, finalScale, fadeDuration).SetEase(engine::Ease::InSine));
    if (textField) fading.Join(engine::UITweens::DoFade(*textField, 0, fadeDuration).SetEase(engine::Ease::InSine));
    JoinFades(fading, fadeDuration);
    // The callback holds a reference it can test, as the object may be gone by then.
    engine::Ref<engine::GameObject> object(&GetGameObject());
    fading.OnComplete([object] {
        if (object) engine::Object::Destroy(object.Get());
    });
}

void ScoreText::OnDestroy() {
    // Stopped first, so that no tween goes on writing to a destroyed transform. Listeners then get
    // a pointer they must not keep.
    engine::Tweens::Kill(engine::TweenId(&GetTransform()));
    OnDestroyed().Raise(this);
}

void ScoreText::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "textField", textField);
    engine::Field(v, "moveUpDistance", moveUpDistance);
    engine::Field(v, "duration", duration);
    engine::Field(v, "finalScale", finalScale);
    engine::Field(v, "fadingStartOffset", fadingStartOffset);
}

ENGINE_REGISTER_TYPE(ScoreText, "ScoreText", "Behaviour")
