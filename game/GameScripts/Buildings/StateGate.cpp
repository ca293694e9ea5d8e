/*
 * Opens and closes the barrier between two regions and writes the progress text on it.
 * OpenAnimated, OpenNow and CloseNow call Initialize before they change the view's scale, kill the
 * running tween, and bring view, barrier, collider and isOpen into step. Services arrive through
 * Construct: UpdateText needs the config provider, while the effects and the vibration are
 * optional. The label and the scene parts are optional too, each checked before use.
 */
#include "game/GameScripts/Buildings/StateGate.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/GameScripts/Effects/ParticlesEffect.h"
#include "game/GameScripts/Services/EffectsServices/IEffectsFactory.h"
#include "game/GameScripts/Services/VibrationController/IVibrationController.h"
#include "game/GameScripts/Experience/ExperienceConfig.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Utilities/Extensions/TextExtensions.h"

REGISTER_INJECTION(StateGate, void)
ENGINE_REGISTER_TYPE(StateGate, "StateGate", "Behaviour")

void StateGate::Construct(IConfigsProvider* configs, engine::Ref<IEffectsFactory> effects,
                          engine::Ref<IVibrationController> vibration) {
    configsProvider = configs;
    effectsFactory = effects;
    vibrationController = vibration;
}

void StateGate::SetParts(engine::TextLabel* label, engine::Transform* body, engine::Transform* arm,
                         engine::Collider* block) {
    text = label;
    view = body;
    barrier = arm;
    collider = block;
}

void StateGate::Awake() { Initialize(); }

void StateGate::OnDestroy() { barrierTween.Kill(); }

void StateGate::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    // The scale is taken once, before an opening shrinks the view to zero; read later it could be
    // zero, and CloseNow would bring back an invisible view.
    if (view) viewInitialScale = view->LocalScale();
}

void StateGate::OpenAnimated(std::function<void()> onComplete) {
    Initialize();
    // An earlier opening leaves the view inactive, so it is switched on again for the tween to
    // show.
    if (view) view->GetGameObject().SetActive(true);
    // The collider and isOpen change at the start, so the way is free during the half second of
    // the tween.
    if (collider) collider->SetEnabled(false);
    isOpen = true;
    barrierTween.Kill();
    // The completion callback holds this reference and not the gate, and checks it because the
    // view may be gone by then.
    engine::Ref<engine::Transform> body = view;
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (barrier) {
        sequence = sequence.Append(engine::Tweens::DoLocalRotate(*barrier, {0.0f, 0.0f, OpenBarrierAngle}, OpeningTime)
                                       .SetEase(engine::Ease::OutBack));
    }
    if (view) sequence = sequence.Join(engine::Tweens::DoScale(*view, 0.0f, OpeningTime));
    // Part of the region capture, which goes on while the world is paused.
    sequence.SetUpdate(true).OnComplete([body, onComplete] {
        if (body) body->GetGameObject().SetActive(false);
        if (onComplete) onComplete();
    });
    barrierTween = sequence;
    // The confetti go off with the opening; a failed request costs the gate nothing but its effect.
    if (!effectsFactory) return;
    // The effect may arrive after the gate is destroyed; the reference lets the continuation
    // notice that and stop before touching a member.
    engine::Ref<StateGate> self(this);
    effectsFactory->GetEffect(EffectsId::ConfettiBlast).Then([self](const engine::Task<ParticlesEffect*>& done) {
        if (!self) return;
        if (done.IsFailed() || !done.Result()) {
            engine::Log::Error("StateGate '{}': the confetti could not be played ({}).", self->GetGameObject().Name(),
                               done.IsFailed() ? done.Error() : "no effect");
            return;
        }
        done.Result()->Play(self->view ? self->view->Position() : self->GetGameObject().GetTransform().Position());
        if (self->vibrationController) self->vibrationController->TriggerSuccess();
    });
}

void StateGate::OpenNow() {
    Initialize();
    barrierTween.Kill();
    if (barrier) barrier->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, OpenBarrierAngle));
    if (view) {
        view->SetLocalScale(engine::Vector3::Zero);
        view->GetGameObject().SetActive(false);
    }
    if (collider) collider->SetEnabled(false);
    isOpen = true;
}

void StateGate::CloseNow() {
    Initialize();
    barrierTween.Kill();
    // The closed arm is taken to have no local rotation; unlike the view's scale, its starting
    // pose is not recorded.
    if (barrier) barrier->SetLocalRotation(engine::Quaternion::Identity);
    if (view) {
        view->SetLocalScale(viewInitialScale);
        view->GetGameObject().SetActive(true);
    }
    if (collider) collider->SetEnabled(true);
    isOpen = false;
}

void StateGate::UpdateText(std::uint64_t currentExp, float targetExp) {
    const std::string amounts = TextExtensions::GetNumberWithAbbreviation(currentExp) + "/" +
                                TextExtensions::GetNumberWithAbbreviation(targetExp);
    const std::string& format = RequireService(configsProvider).GetConfig<ExperienceConfig>()->Description();
    try {
        // The description is read at run time, so a bad placeholder throws here instead of failing
        // the build: "{}" takes the amounts, while "{} of {}" asks for a second value and lands in
        // the catch. A description without a placeholder is valid and shows no amounts.
        SetText(fmt::format(fmt::runtime(format), amounts));
    } catch (const fmt::format_error& error) {
        engine::Log::Error("StateGate '{}': the experience description \"{}\" is not a format of one value ({}); "
                           "the amounts are shown alone.",
                           GetGameObject().Name(), format, error.what());
        SetText(amounts);
    }
}

void StateGate::SetKeepPlayingText() { SetText(KeepPlayingText); }

void StateGate::SetText(std::string value) {
    if (text) text->SetText(std::move(value));
}

void StateGate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "unlocksWithAreaId", unlocksWithAreaId);
    engine::Field(v, "leadsToArea", leadsToArea);
    engine::Field(v, "text", text);
    engine::Field(v, "view", view);
    engine::Field(v, "barrier", barrier);
    engine::Field(v, "collider", collider);
}
