#pragma once
// A trail behind a moving object, coloured from its head to its tail by a gradient; the trail lasts `time`
// seconds.
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;

    // A copy: change it and set it back.
    Gradient ColorGradient() const { return colorGradient; }
    void SetColorGradient(const Gradient& value) { colorGradient = value; }
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }

    void VisitFields(FieldVisitor& v) override;

private:
    Gradient colorGradient;
    float time = 5;
    float width = 1;
};

}  // namespace engine
