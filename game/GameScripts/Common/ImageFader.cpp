/*
 * Shows and hides an image by tweening its colour, in sequences tagged with the inherited tweenId.
 * Initialize has to run first, because it records the colour that shows aim for or return to. Each
 * show or hide calls Prepare, then looks up the image, and gives up with a logged error when there
 * is none. The completion callbacks test their Ref before using it, since its target may be gone
 * when a tween ends.
 */
#include "game/GameScripts/Common/ImageFader.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Utilities/Extensions/ColorExtensions.h"
#include "game/GameScripts/Utilities/Extensions/TweenExtensions.h"

engine::Image* ImageFader::Target(const char* operation) const {
    engine::Image* target = image.Get();
    if (!target) engine::Log::Error("ImageFader::{} on '{}': no image is set", operation, Name());
    return target;
}

void ImageFader::Initialize() {
    // Without an image initialColor stays as it was, and the base initialization still runs.
    if (engine::Image* target = Target("Initialize")) initialColor = target->GetColor();
    ShowerHider::Initialize();
}

void ImageFader::ResetColor() {
    if (engine::Image* target = Target("ResetColor")) target->SetColor(initialColor);
}

void ImageFader::ShowWith(float duration, bool toColor, const engine::Color& color) {
    Prepare(true);
    engine::Image* target = Target("Show");
    if (!target) return;
    if (showAlwaysFromZero) ResetColor();
    target->GetGameObject().SetActive(true);
    // The plain show moves only the alpha, to its initial value; the colour form moves to the
    // given colour.
    engine::Tween tween = toColor ? TweenExtensions::DoColor(*target, color, duration)
                                  : TweenExtensions::DoFade(*target, initialColor.a, duration);
    engine::Ref<ImageFader> self(this);
    // This reset is what snaps a colour show back once its tween has finished.
    engine::Tweens::NewSequence().SetId(tweenId).Append(tween).OnComplete([self] {
        if (self) self->ResetColor();
    });
}

void ImageFader::Show(float duration) { ShowWith(duration, false, {}); }

void ImageFader::Show(const engine::Color& color, float duration) { ShowWith(duration, true, color); }

void ImageFader::Show(std::function<void()> onComplete) {
    Show(defaultDuration);
    engine::Image* target = Target("Show");
    // Without an image the action is dropped uncalled.
    if (!target) return;
    if (showAlwaysFromZero) ResetColor();
    target->GetGameObject().SetActive(true);
    // Placed after the timed show has started its sequence and before the 0.3 s one exists, so it
    // cannot touch the new one.
    KillTweens();
    engine::Ref<ImageFader> self(this);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(TweenExtensions::DoFade(*target, initialColor.a, 0.3f))
        .OnComplete([self, onComplete = std::move(onComplete)] {
            if (self) self->ResetColor();
            // Runs even when the fader is gone, since only the reset depends on it.
            if (onComplete) onComplete();
        });
}

void ImageFader::ShowNow() {
    Prepare(true);
    engine::Image* target = Target("ShowNow");
    if (!target) return;
    target->SetColor(initialColor);
    target->GetGameObject().SetActive(true);
}

void ImageFader::Hide(float duration) {
    Prepare(false);
    engine::Image* target = Target("Hide");
    if (!target) return;
    // Refers to the image's object, not to the fader, so the callback can switch it off without
    // the fader.
    engine::Ref<engine::GameObject> object(&target->GetGameObject());
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .Append(TweenExtensions::DoFade(*target, 0.0f, duration))
        .OnComplete([object] {
            if (object) object->SetActive(false);
        });
}

void ImageFader::HideNow() {
    Prepare(false);
    engine::Image* target = Target("HideNow");
    if (!target) return;
    target->GetGameObject().SetActive(false);
    // Leaves the image transparent, so a later show that does not reset the colour fades in from
    // alpha 0.
    target->SetColor(ColorExtensions::SetA(target->GetColor(), 0.0f));
}

void ImageFader::VisitFields(engine::FieldVisitor& v) {
    ShowerHider::VisitFields(v);
    engine::Field(v, "image", image);
}

ENGINE_REGISTER_TYPE(ImageFader, "ImageFader", "ShowerHider")
