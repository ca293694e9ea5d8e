#pragma once
// The spinning load indicator: one clockwise turn per cycle, without end, on scaled time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine

class Loader : public engine::Behaviour {
public:
    void Play();
    void Stop();
    void ShowAndPlay();
    void HideAndStop();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    float cycleDuration = 0.8f;
};
