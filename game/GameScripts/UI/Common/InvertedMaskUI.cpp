/*
 * Gives the canvas a private copy of the base image's material with another stencil comparison, so
 * the source material stays unchanged.
 */
#include "game/GameScripts/UI/Common/InvertedMaskUI.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Mask.h"

engine::Material* InvertedMaskUI::MaterialForRendering() {
    engine::Material* source = Image::MaterialForRendering();
    if (!source) return nullptr;
    if (!renderingMaterial)
        renderingMaterial = source->Copy();
    else
        renderingMaterial->CopyPropertiesFrom(*source);
    // Set on every call and after the copying, which may bring back the source's own comparison.
    renderingMaterial->SetInt(engine::Mask::StencilComparison, engine::Mask::StencilNotEqual);
    return renderingMaterial.get();
}

ENGINE_REGISTER_TYPE(InvertedMaskUI, "InvertedMaskUI", "Image")
