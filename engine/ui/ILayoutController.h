#pragma once
// A component that sets rectangles in the set passes (parents before children): a layout group sets its
// children's, a self controller (a size fitter) its own.
namespace engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Controls its children's rectangles; the rebuild walks into the children of an object that has one.
class ILayoutGroup : public ILayoutController {};
// Controls its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
