#pragma once
// The base of the overlays that show the player what to do: a canvas-group fader that plays its animation when
// enabled (autoPlay) and stops it when disabled or destroyed, and, with autoClose, hides at the first press on
// the scene while shown (a press on a UI element does not count).
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenId.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Common/CanvasGroupFader.h"

namespace engine {
class RectTransform;
}  // namespace engine

class IInputController;
class IUIFactory;

class TutorialView : public CanvasGroupFader, public IInjectable {
public:
    bool IsPlaying() const { return isPlaying; }
    virtual void Play() { isPlaying = true; }
    virtual void Stop() { isPlaying = false; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    // The canvas point where the UI root's camera sees the world point; the origin, logged, without a root.
    engine::Vector2 CanvasPointOf(const IUIFactory* factory, const engine::Vector3& world) const;
    // The tap's pulse: the finger presses from (10, 10) to the point and lifts over 2 x the duration, the
    // splash pops while it lifts; both loops run for ever under the id.
    void PlayTapLoops(engine::RectTransform* splash, const engine::TweenId& id, float fingerScale, float circleScale,
                      bool ignoreTimeScale);

    engine::Ref<engine::RectTransform> finger;
    float duration = 1;
    bool autoPlay = true;
    bool autoClose = false;
    engine::Ref<IInputController> inputController;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IInputController> controller) { inputController = std::move(controller); }

    bool isPlaying = false;
};
