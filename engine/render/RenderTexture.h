#pragma once
// An off-screen picture that drawing can target instead of the screen (Graphics). The window gives it pixels of
// its size when it is first drawn into or sampled, and can read them back.
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : Texture(width, height) {}

    // Where immediate drawing goes: a render texture, or none for the screen. Main thread only.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);
};

}  // namespace engine
