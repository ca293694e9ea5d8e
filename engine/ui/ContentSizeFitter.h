#pragma once
// Sizes its own rectangle to what its element asks for (the text's or the layout group's sizes on the same
// object), per axis: left alone, the minimum, or the preferred size.
#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void SetDirty();
    void OnEnable() override { SetDirty(); }
    void VisitFields(FieldVisitor& v) override;

private:
    void Fit(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

template <>
struct EnumTraits<ContentSizeFitter::FitMode> : EnumRange<0, 2> {};

}  // namespace engine
