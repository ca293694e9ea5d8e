#pragma once
// Builds a frame's draw list from the live renderers: those inside the camera's frustum, batched by shape and
// material; a renderer without a material or with no known shape is drawn as a magenta box after one warning
// that names it. Objects that walk (a character controller) within the shadow distance get a blob shadow.
#include <unordered_set>

#include "engine/draw/DrawList.h"

namespace engine {

class Camera;
class CharacterController;

class DrawListBuilder {
public:
    // Clears the list and fills it for the camera; its buffers keep their capacity from frame to frame.
    void Build(const Camera& camera, DrawList& list);

private:
    DrawBatch& BatchFor(DrawList& list, Renderer::Shape shape, const Material* material);
    std::unordered_set<int> warned;  // instance ids, never reused
    std::unordered_set<const CharacterController*> shadowed;  // this frame's, one shadow each
};

}  // namespace engine
