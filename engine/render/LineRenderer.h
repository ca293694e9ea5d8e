#pragma once
// A line through points in world space, coloured along its length by a gradient.
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() = default;

    // A copy: change it and set it back.
    Gradient ColorGradient() const { return colorGradient; }
    void SetColorGradient(const Gradient& value) { colorGradient = value; }
    const std::vector<Vector3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }

    void VisitFields(FieldVisitor& v) override;

protected:
    // The box around the points, in the object's space.
    Bounds LocalBounds() const override;

private:
    Gradient colorGradient;
    std::vector<Vector3> positions;
    float width = 0.1f;
};

}  // namespace engine
