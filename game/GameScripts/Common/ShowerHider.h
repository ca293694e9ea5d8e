#pragma once
// The base of views that appear and disappear with a short tween. Every operation first kills the tweens of
// this component (one id per component), so a new show or hide replaces the running one without its
// completion: a hide cut short by a show never deactivates or disables anything. Tweens run on scaled time.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"

class ShowerHider : public engine::Behaviour {
public:
    // Initializes when not yet initialized (a component on an inactive object does so at its first operation).
    void Awake() override;
    void OnDestroy() override;

    // Records the initial look (each kind first records its own, then calls this); with hideOnAwake, hides at once.
    virtual void Initialize();
    virtual void Show(float duration);
    virtual void Hide(float duration);
    virtual void ShowNow();
    virtual void HideNow();

    void Show() { Show(defaultDuration); }
    void Hide() { Hide(defaultDuration); }
    void TryInitialize();
    // Whether the last operation was a show.
    bool IsShown() const { return isShown; }

    float DefaultDuration() const { return defaultDuration; }
    void SetDefaultDuration(float seconds) { defaultDuration = seconds; }
    bool HideOnAwake() const { return hideOnAwake; }
    void SetHideOnAwake(bool value) { hideOnAwake = value; }
    bool ShowAlwaysFromZero() const { return showAlwaysFromZero; }
    void SetShowAlwaysFromZero(bool value) { showAlwaysFromZero = value; }
    std::int32_t TweenId() const { return tweenId; }

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    ShowerHider() = default;
    // Initializes when needed, records the direction and kills this component's running tweens.
    void Prepare(bool show);
    void KillTweens() const;
    void SetShown(bool value) { isShown = value; }
    bool IsInitialized() const { return isInitialized; }

    bool hideOnAwake = false;
    bool showAlwaysFromZero = false;
    float defaultDuration = 0.2f;
    std::int32_t tweenId = 0;

private:
    bool isInitialized = false;
    bool isShown = false;
};
