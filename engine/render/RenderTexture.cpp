#include "engine/render/RenderTexture.h"

#include "engine/core/Ref.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::RenderTexture, "RenderTexture", "Texture")

namespace engine {

namespace {

// A handle, so that a target destroyed while active reads as the screen.
Ref<RenderTexture>& ActiveTarget() {
    static Ref<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture* RenderTexture::Active() { return ActiveTarget().Get(); }

void RenderTexture::SetActive(RenderTexture* target) { ActiveTarget() = target; }

}  // namespace engine
