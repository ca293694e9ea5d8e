#pragma once
// A small frame-rate readout: frames per second over each half second of real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}  // namespace engine

class FrameRateReadout : public engine::Behaviour {
public:
    static constexpr float Interval = 0.5f;

    float FramesPerSecond() const { return framesPerSecond; }

    void OnEnable() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::TextLabel> label;
    int frames = 0;
    float elapsed = 0;
    float framesPerSecond = 0;
};
