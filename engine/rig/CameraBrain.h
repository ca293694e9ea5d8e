#pragma once
// Sits on the camera it drives and shows the live virtual camera of highest priority. When that changes it
// blends from what it showed to the new camera: the custom blend whose from and to names match exactly, else
// one from any camera ("*") to the new one, else one from the old one to any camera, else the default blend.
// Blends run on unscaled time.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/rig/CameraBlendDefinition.h"
#include "engine/rig/RigCamera.h"

namespace engine {

class CameraBrain : public Behaviour {
public:
    static constexpr const char* AnyCamera = "*";

    struct CustomBlend {
        std::string from;
        std::string to;
        CameraBlendDefinition blend;
        void VisitFields(FieldVisitor& v);
    };

    // A blend in progress, from the pose shown when it began to the new camera.
    struct Blend {
        std::string fromName;  // empty when nothing was shown
        Ref<RigCamera> to;
        CameraBlendDefinition definition;
        float elapsed = 0;
        float Progress() const { return definition.time > 0 ? Math::Clamp01(elapsed / definition.time) : 1; }
    };

    CameraBrain() = default;

    RigCamera* ActiveVirtualCamera() const { return active.Get(); }
    bool IsBlending() const { return blend.has_value(); }
    const Blend* ActiveBlend() const { return blend ? &*blend : nullptr; }
    // Ends the running blend at once: the brain shows the new camera from now on.
    void SetActiveBlend(std::nullptr_t);

    const CameraBlendDefinition& DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& value) { defaultBlend = value; }
    int CustomBlendCount() const { return static_cast<int>(customBlends.size()); }
    // An index outside the entries throws ArgumentOutOfRangeException.
    CustomBlend& GetCustomBlend(int index);
    void SetCustomBlends(std::vector<CustomBlend> value) { customBlends = std::move(value); }
    CameraBlendDefinition FindBlend(const std::string& fromName, const std::string& toName) const;

    // The rig's per-frame step: choose, blend, and write the pose (and field of view) to this object.
    void UpdateBrain(float unscaledDeltaTime);

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& v) override;

private:
    void Show(float unscaledDeltaTime);

    Ref<RigCamera> active;
    std::optional<Blend> blend;
    Vector3 fromPosition;
    Quaternion fromRotation;
    float fromFieldOfView = 60;
    CameraBlendDefinition defaultBlend;
    std::vector<CustomBlend> customBlends;
};

}  // namespace engine
