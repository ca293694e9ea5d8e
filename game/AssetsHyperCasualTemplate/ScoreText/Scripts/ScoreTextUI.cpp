/*
 * Play turns a world point into a point on the UI canvas, moves the text there and hands over to
 * the inherited Animate, which calls back into JoinFades for the canvas group's part of the fade.
 * The factory has to be set before Play, by injection or by SetUIFactory.
 */
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextUI.h"

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/Utilities/DebugX.h"
#include "game/GameScripts/Utilities/Extensions/UIExtensions.h"

void ScoreTextUI::Play(const engine::Vector3& worldPosition) {
    DebugX::DrawPoint(worldPosition, engine::Color::Magenta, 0.5f, 8.0f);
    ::UI* ui = uiFactory ? uiFactory->UI() : nullptr;
    if (!ui || !ui->CanvasRectTransform() || !ui->UICamera()) {
        // Without the root's canvas and camera there is no screen place to put it: it rises from where it is.
        engine::Log::Error("The score text '{}' has no UI root with a canvas and a UI camera to place it by.", Name());
    } else {
        // The result is used as a local position with z at 0, so it is right only while the text's
        // parent shares the canvas's space.
        engine::Vector2 point = UIExtensions::WorldToCanvasPosition(*ui->CanvasRectTransform(), *ui->UICamera(),
                                                                    worldPosition);
        GetTransform().SetLocalPosition(engine::Vector3(point.x, point.y, 0));
    }
    Animate();
}

void ScoreTextUI::JoinFades(engine::Sequence& fading, float fadeDuration) {
    // The group is optional. Join runs its fade alongside the shrink, over the same fadeDuration.
    if (canvasGroup) fading.Join(engine::UITweens::DoFade(*canvasGroup, 0, fadeDuration).SetEase(engine::Ease::InSine));
}

void ScoreTextUI::VisitFields(engine::FieldVisitor& v) {
    ScoreText::VisitFields(v);
    engine::Field(v, "canvasGroup", canvasGroup);
}

REGISTER_INJECTION(ScoreTextUI, void)
ENGINE_REGISTER_TYPE(ScoreTextUI, "ScoreTextUI", "ScoreText")
