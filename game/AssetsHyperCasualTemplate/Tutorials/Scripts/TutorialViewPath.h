#pragma once
// The overlays whose finger runs along points set by the designers: the points are read into the view's local
// space once, and the finger, a direct child of the view, loops along them under the view's transform as
// tween id, on scaled time. Each kind says how it loops; one without points logs and stays still.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialView.h"

namespace engine {
class Transform;
}  // namespace engine

class TutorialViewPath : public TutorialView {
public:
    void Initialize() override;
    void Play() override;
    void Stop() override;
    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<engine::Vector3>& Path() const { return path; }

protected:
    // The endless sequence that moves the finger, which already stands at the first point.
    virtual void Loop(engine::Transform& fingerTransform, engine::Sequence sequence) = 0;

    std::vector<engine::Vector3> path;

private:
    std::vector<engine::Ref<engine::Transform>> points;
};
