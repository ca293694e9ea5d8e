#pragma once
// A full-screen window. At most one is open at a time: every window hears the shared OnOpen and closes itself
// (animated) when another one opens. The open and close animations run on unscaled time, so windows work
// while the world is paused. Window kinds override only the four hooks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

class UIWindow : public engine::Behaviour {
public:
    // One list for all windows, raised with the window that opens.
    static engine::Event<UIWindow*>& OnOpen();

    bool IsOpen() const { return isOpen; }
    float AnimationTime() const { return animationTime; }

    // None of the four checks IsOpen first: opening an open window runs its steps and hooks again.
    virtual void OpenNow();
    virtual void OpenAnimated();
    virtual void CloseNow();
    virtual void CloseAnimated();
    void StopMenuAnimation();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    UIWindow() = default;

    virtual void Open() {}
    virtual void Close() {}
    virtual void SignEvents() {}
    virtual void RemoveEvents() {}

private:
    void FetchParts();
    void OnAnyWindowOpened(UIWindow* window);
    void SetAlpha(float alpha);
    void SetInteraction(bool on);
    void StartMenuAnimation(float endAlpha, engine::Vector3 endScale);
    engine::Routine MenuAnimation(float endAlpha, engine::Vector3 endScale);
    // The animation's last frame: the closed window leaves the hierarchy.
    void FinishMenuAnimation(float endAlpha);

    float animationTime = 0.3f;
    bool closeOnStart = true;
    bool isOpen = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> baseRect;
    engine::RoutineHandle menuAnimation;
    engine::EventToken openToken;
    bool fetched = false;
};
