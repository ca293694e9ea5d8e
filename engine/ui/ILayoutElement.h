#pragma once
// A component that tells layouts how large its element wants to be. A negative size means "no opinion".
// The input passes run children first, horizontal before vertical, so an element may base its vertical
// sizes on the width its parent gave it.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among elements on one object the highest priority answers.
    virtual int LayoutPriority() const = 0;
};

}  // namespace engine
