#pragma once
// A stencil mask: what lies beneath its object draws only where the object's image covers (its picture's
// shape, whatever the image's alpha), within any stencil mask above. The image itself shows only when
// showMaskGraphic is on. A graphic beneath it whose rendering material asks for the stencil comparison
// "not equal" (`StencilNotEqual` in "_StencilComp") draws only outside the mask instead; outside every mask
// such a graphic draws nowhere. Pointer hits are not clipped by it: what the mask hides can still block.
#include "engine/core/Behaviour.h"

namespace engine {

class Mask : public Behaviour {
public:
    static constexpr const char* StencilComparison = "_StencilComp";
    static constexpr int StencilNotEqual = 6;

    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

    void VisitFields(FieldVisitor& v) override;

private:
    bool showMaskGraphic = true;
};

}  // namespace engine
