/*
 * Plays press and release as scale tweens and swaps the sprite at once, going back to the scale
 * and sprite recorded in OnInitialize. All its tweens carry the game object as target, which lets
 * one KillTweens clear the way before each new press or release.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonImage.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace {

constexpr float PressTime = 0.2f;
constexpr float OvershootTime = 0.1f;
constexpr float SettleTime = 0.2f;
const engine::Color InactiveTextColor{1, 0.2f, 0.2f, 1};

}  // namespace

void HyperCasualButtonImage::OnInitialize() {
    if (baseRect) initialScale = baseRect->LocalScale();
    if (baseImage) initialImage = engine::Ref<engine::Sprite>(baseImage->GetSprite());
    BaseButton::OnInitialize();
}

// Finds tweens by target, not by id: a new tween without SetTarget on the game object would escape
// this and run on against the next one.
void HyperCasualButtonImage::KillTweens() { engine::Tweens::KillTarget(&GetGameObject()); }

void HyperCasualButtonImage::ShowSprite(engine::Sprite* sprite) {
    if (baseImage) baseImage->SetSprite(sprite);
}

void HyperCasualButtonImage::Down() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    KillTweens();
    // The target does not depend on the recorded scale: with scale.x at 0.85, a rect recorded at 2
    // still goes to 0.85.
    if (baseRect)
        engine::Tweens::DoScale(*baseRect, scale.x, PressTime).SetTarget(&GetGameObject());
    // Without a pressed sprite the current one stays and only the scale shows the press.
    if (pressedImage) ShowSprite(pressedImage.Get());
}

void HyperCasualButtonImage::Up() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    KillTweens();
    engine::Sequence release = engine::Tweens::NewSequence().SetTarget(&GetGameObject());
    if (baseRect) release.Append(engine::Tweens::DoScale(*baseRect, scale.y, OvershootTime));
    // Takes effect immediately, not between the two scale steps: the sprite is back before the 0.1
    // s overshoot and 0.2 s settle have run.
    ShowSprite(initialImage.Get());
    if (baseRect) release.Append(engine::Tweens::DoScale(*baseRect, initialScale, SettleTime));
}

void HyperCasualButtonImage::FailedUp() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    KillTweens();
    if (baseRect) engine::Tweens::DoScale(*baseRect, initialScale, SettleTime).SetTarget(&GetGameObject());
    ShowSprite(initialImage.Get());
}

void HyperCasualButtonImage::ToInteractive() {
    BaseButton::ToInteractive();
    ShowSprite(initialImage.Get());
    // White is fixed here; the label's own starting colour is not recorded.
    if (animateTextColor && text) text->SetColor(engine::Color::White);
}

void HyperCasualButtonImage::ToNonInteractive() {
    BaseButton::ToNonInteractive();
    ShowSprite(inactiveImage.Get());
    if (animateTextColor && text) text->SetColor(InactiveTextColor);
}

void HyperCasualButtonImage::ScaleReset() {
    // Unscaled time lets a button caught mid-press by a pause return to its size. The shared
    // target lets a later press cancel the tween.
    if (baseRect)
        engine::Tweens::DoScale(*baseRect, initialScale, SettleTime).SetTarget(&GetGameObject()).SetUpdate(true);
}

void HyperCasualButtonImage::OnDestroy() { KillTweens(); }

void HyperCasualButtonImage::VisitFields(engine::FieldVisitor& v) {
    BaseButton::VisitFields(v);
    engine::Field(v, "baseRect", baseRect);
    engine::Field(v, "scale", scale);
    engine::Field(v, "baseImage", baseImage);
    engine::Field(v, "pressedImage", pressedImage);
    engine::Field(v, "inactiveImage", inactiveImage);
    engine::Field(v, "text", text);
    engine::Field(v, "animateTextColor", animateTextColor);
}

ENGINE_REGISTER_TYPE(HyperCasualButtonImage, "HyperCasualButtonImage", "BaseButton")
