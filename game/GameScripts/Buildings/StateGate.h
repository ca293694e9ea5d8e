#pragma once
// The gate between two regions: closed it blocks the way (its collider is a navigation gate) and tells the
// experience still needed; the capture of unlocksWithAreaId opens it. Its state is rebuilt at every start from
// the saved regions; only IsOpen is kept, in memory. The animated opening comes with the capture sequence.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Levels/AreaId.h"

class ExperienceConfig;
class IConfigsProvider;

class StateGate : public engine::Behaviour, public IInjectable {
public:
    static constexpr const char* KeepPlayingText = "Keep playing to open.";
    // The barrier arm's open rotation about z, in degrees.
    static constexpr float OpenBarrierAngle = -125.0f;

    void Construct(IConfigsProvider* configs);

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
    void OpenNow();
    void CloseNow();
    // The experience config's description with "current/target", both abbreviated.
    void UpdateText(std::uint64_t currentExp, float targetExp);
    void SetKeepPlayingText();

    void Awake() override;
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
    engine::Vector3 viewInitialScale = engine::Vector3::One;
    bool isInitialized = false;
    bool isOpen = false;
};
