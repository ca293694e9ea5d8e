#pragma once
// Builds a frame's draw list from the live renderers: those inside the camera's frustum, batched by shape and
// material; a renderer without a material or with no known shape is drawn as a magenta box after one warning
// that names it. Objects that walk (a character controller) within the shadow distance get a blob shadow.
// Sprites are quads in their object's plane, with their pictures where they have one (as the UI draws
// them: SpriteLook); lines, trails and particles face the camera. A trail is the path
// its object took over the trail's time (scaled), which the builder records from frame to frame.
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/draw/DrawList.h"

namespace engine {

class Camera;
class CoverageAtlas;
class CharacterController;
class Gradient;
class LineRenderer;
class SpriteRenderer;
class TrailRenderer;

class DrawListBuilder {
public:
    // Clears the list and fills it for the camera; its buffers keep their capacity from frame to frame.
    void Build(const Camera& camera, DrawList& list);
    // Where sprites' generated pictures are drawn into; none draws them as quads of their colour. An initial's
    // letter is not drawn in the world.
    void SetAtlas(CoverageAtlas* value) { atlas = value; }

private:
    struct TrailPoint {
        Vector3 position;
        double time;
    };
    struct Trail {
        std::deque<TrailPoint> points;  // oldest first
        std::uint64_t seen = 0;         // the build that last met it
    };

    DrawBatch& BatchFor(DrawList& list, Renderer::Shape shape, const Material* material);
    void AddSprite(DrawList& list, const SpriteRenderer& sprite);
    void AddTrail(DrawList& list, const TrailRenderer& trail, const Vector3& eye);
    void AddParticles(DrawList& list, const Camera& camera);
    // A camera-facing strip through the points, coloured from the gradient's start at the first point to its end.
    void AddStrip(DrawList& list, const std::vector<Vector3>& points, float width, const Gradient& gradient,
                  const Vector3& eye);

    std::vector<Vector3> scratch;
    CoverageAtlas* atlas = nullptr;
    std::unordered_map<int, Trail> trails;  // by the trail renderer's instance id
    std::uint64_t builds = 0;
    std::unordered_set<int> warned;  // instance ids, never reused
    std::unordered_set<const CharacterController*> shadowed;  // this frame's, one shadow each
};

}  // namespace engine
