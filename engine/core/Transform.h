#pragma once
// Position, rotation and scale of an object, local to its parent, with the parent and ordered children.
// The world matrix and rotation are cached: computed from the chain when first asked for, and dropped for the
// transform and everything beneath it whenever a local value or the parent changes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& v);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& v);
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& v);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    // The world scale, ignoring any skew that rotated non-uniform parents add.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    // Turns the object so that its forward axis points along the direction.
    void SetForward(const Vector3& direction);

    Matrix4x4 LocalToWorldMatrix() const { return WorldMatrix(); }
    // Changes whenever the world pose may have changed since it was last read: callers that keep what they
    // derived from the pose compare it. Never the same for two transforms.
    std::uint64_t PoseVersion() const { return poseVersion; }
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up);

    Transform* Parent() const { return parent; }
    // Re-parents the object (none: a root of its scene). With worldPositionStays the world pose is kept,
    // otherwise the local values are. A parent inside the object's own hierarchy is refused with an error.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    void VisitFields(FieldVisitor& v) override;

protected:
    // A Transform subclass taking this one's place on the object (see GameObject::Attach).
    void TakePlaceOf(Transform& old);
    // Runs at the end of SetParent, once the object hangs under its new parent with its pose settled and
    // before activation follows the new parent: a subclass whose placement is relative to its parent (a UI
    // rect) settles it here.
    virtual void ParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}

private:
    friend class GameObject;
    friend class ObjectLifecycle;

    const Matrix4x4& WorldMatrix() const;
    const Quaternion& WorldRotation() const;
    // Drops the cached world pose of this transform and of its descendants.
    void PoseChanged();

    Vector3 localPosition = Vector3::Zero;
    Quaternion localRotation = Quaternion::Identity;
    Vector3 localScale = Vector3::One;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    // A stale transform's descendants are all stale, so marking stops at the first one already marked.
    mutable Matrix4x4 worldMatrix;
    mutable Quaternion worldRotation;
    mutable bool matrixStale = true;
    mutable bool rotationStale = true;
    std::uint64_t poseVersion = NextPoseVersion();
    static std::uint64_t NextPoseVersion();
};

}  // namespace engine
