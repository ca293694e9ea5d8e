#pragma once
// The gate between two regions: closed it blocks the way (its collider is a navigation gate) and tells the
// experience still needed; the capture of unlocksWithAreaId opens it. Its state is rebuilt at every start from
// the saved regions; only IsOpen is kept, in memory. The capture sequence opens it animated.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Levels/AreaId.h"

class ExperienceConfig;
class IConfigsProvider;
class IEffectsFactory;
class IVibrationController;

class StateGate : public engine::Behaviour, public IInjectable {
public:
    static constexpr const char* KeepPlayingText = "Keep playing to open.";
    // The barrier arm's open rotation about z, in degrees.
    static constexpr float OpenBarrierAngle = -125.0f;
    static constexpr float OpeningTime = 0.5f;

    void Construct(IConfigsProvider* configs, engine::Ref<IEffectsFactory> effects,
                   engine::Ref<IVibrationController> vibration);

    AreaId UnlocksWithAreaId() const { return unlocksWithAreaId; }
    void SetUnlocksWithAreaId(AreaId value) { unlocksWithAreaId = value; }
    AreaId LeadsToArea() const { return leadsToArea; }
    void SetLeadsToArea(AreaId value) { leadsToArea = value; }
    bool IsOpen() const { return isOpen; }
    engine::TextLabel* Text() const { return text.Get(); }
    engine::Transform* View() const { return view.Get(); }
    engine::Collider* GateCollider() const { return collider.Get(); }
    void SetParts(engine::TextLabel* label, engine::Transform* body, engine::Transform* arm, engine::Collider* block);

    // Takes the view's scale, once.
    void Initialize();
    // The barrier swings up while the view shrinks away, with confetti; onComplete follows the tween.
    void OpenAnimated(std::function<void()> onComplete = {});
    void OpenNow();
    void CloseNow();
    // The experience config's description with "current/target", both abbreviated.
    void UpdateText(std::uint64_t currentExp, float targetExp);
    void SetKeepPlayingText();

    void Awake() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetText(std::string value);

    AreaId unlocksWithAreaId = AreaId::None;
    AreaId leadsToArea = AreaId::None;
    engine::Ref<engine::TextLabel> text;
    engine::Ref<engine::Transform> view;
    engine::Ref<engine::Transform> barrier;
    engine::Ref<engine::Collider> collider;

    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<IEffectsFactory> effectsFactory;
    engine::Ref<IVibrationController> vibrationController;
    engine::Sequence barrierTween;
    engine::Vector3 viewInitialScale = engine::Vector3::One;
    bool isInitialized = false;
    bool isOpen = false;
};
