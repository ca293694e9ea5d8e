#pragma once
// A finger that goes back and forth between two targets on the canvas at a steady speed on unscaled time,
// turning when it comes within changeDirectionMinDistance (squared canvas points) of the end it heads for.
// Targets that stand closer than pauseMinDistance on the ground leave the finger resting at the end it reached.
// When either target goes, the view stops and hides.
#include "engine/core/Ref.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

namespace engine {
class Transform;
}  // namespace engine

class TutorialViewMerge : public TutorialView {
public:
    void SetTargets(engine::Transform* fromTarget, engine::Transform* toTarget);
    bool IsMovingForward() const { return isMovingForward; }

    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IUIFactory> factory) { uiFactory = std::move(factory); }

    float speed = 10;
    float changeDirectionMinDistance = 25;
    float pauseMinDistance = 1;
    engine::Ref<engine::Transform> from;
    engine::Ref<engine::Transform> to;
    engine::Ref<IUIFactory> uiFactory;
    bool isMovingForward = true;
};
