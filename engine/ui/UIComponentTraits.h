#pragma once
// What the UI's walks need to know of a component's type: whether it is a behaviour, a graphic, a canvas
// group, a rect mask, a stencil mask, a ray caster, a layout element, a layout group or a layout controller
// of its own size.
// Ray casts, layout rebuilds and canvas groups ask it of every component of every element they pass, and
// casts that fail cost far more than the rest of the walk, so it is found once per type (through
// dynamic_cast) and remembered by the type's identity: after that only casts that succeed are made. Main
// thread only, like the rest of the UI.
namespace engine {

class Component;

struct UIComponentTraits {
    bool behaviour = false;
    bool graphic = false;
    bool canvasGroup = false;
    bool rectMask = false;
    bool stencilMask = false;
    bool raycaster = false;
    bool layoutElement = false;
    bool layoutGroup = false;
    bool layoutSelfController = false;

    static const UIComponentTraits& Of(const Component& component);
};

}  // namespace engine
