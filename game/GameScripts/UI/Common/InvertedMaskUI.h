#pragma once
// An image that draws only outside a mask: it renders with its own copy of its material whose stencil test is
// "not equal", so the canvas draws it only outside the stencil mask (engine::Mask) it lies under. The copy is
// kept and brought up to date each time it is asked for.
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

class InvertedMaskUI : public engine::Image {
public:
    engine::Material* MaterialForRendering() override;

private:
    std::unique_ptr<engine::Material> renderingMaterial;
};
