#pragma once
// A layout group that places all its children in one step, run in each of the four layout passes (the first
// after the base has collected the active children), so the placement holds whichever pass ran last.
#include "engine/ui/LayoutGroup.h"

class ArrangingLayoutGroup : public engine::LayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { ArrangeChildren(); }
    void SetLayoutHorizontal() override { ArrangeChildren(); }
    void SetLayoutVertical() override { ArrangeChildren(); }

protected:
    ArrangingLayoutGroup() = default;
    virtual void ArrangeChildren() = 0;
};
