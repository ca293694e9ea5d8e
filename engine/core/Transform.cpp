/*
 * Stores a pose relative to the parent and derives the world pose on demand. Setters write the
 * local values and call PoseChanged, which marks the cached matrix and rotation stale down the
 * hierarchy; WorldMatrix and WorldRotation refill them, asking the parents first. World-space
 * setters convert into the parent's space before they store. SetParent relinks the tree, the scene
 * root lists and the scene handles together, then tells the world, so links should not be edited
 * separately.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Log.h"

namespace engine {
namespace {

// A parent scale of zero on an axis cannot be undone, so that axis yields 0 instead of infinity or
// NaN.
float SafeDivide(float a, float b) { return b == 0 ? 0.0f : a / b; }

}  // namespace

void Transform::SetLocalPosition(const Vector3& v) {
    localPosition = v;
    PoseChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation = q.Normalized();
    PoseChanged();
}
void Transform::SetLocalScale(const Vector3& v) {
    localScale = v;
    PoseChanged();
}
Vector3 Transform::LocalEulerAngles() const { return localRotation.EulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRotation = Quaternion::Euler(degrees);
    PoseChanged();
}

std::uint64_t Transform::NextPoseVersion() {
    // One counter serves all transforms, so a version number is never shared by two of them.
    static std::uint64_t last = 0;
    return ++last;
}

void Transform::PoseChanged() {
    // Already stale: nothing read the pose since its last change, so the version already tells of it.
    if (matrixStale && rotationStale) return;
    // Stopping early at a stale transform is sound because a child's cache is filled only after
    // its parent's: if both of the parent's caches are stale, so are those of the whole subtree.
    // With just one stale, a child may still hold the other, so the walk must go on.
    matrixStale = true;
    rotationStale = true;
    poseVersion = NextPoseVersion();
    for (Transform* child : children) child->PoseChanged();
}

const Matrix4x4& Transform::WorldMatrix() const {
    if (matrixStale) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        // The parent's matrix is brought up to date first, so one read can refresh the whole chain
        // of ancestors.
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        matrixStale = false;
    }
    return worldMatrix;
}

const Quaternion& Transform::WorldRotation() const {
    if (rotationStale) {
        // Rotations are composed apart from the matrix, so scale does not leak into them.
        worldRotation = parent ? parent->WorldRotation() * localRotation : localRotation;
        rotationStale = false;
    }
    return worldRotation;
}

// The inverse is not kept, so every call inverts again; hold the result when converting many
// points.
Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(const Vector3& v) {
    localPosition = parent ? parent->InverseTransformPoint(v) : v;
    PoseChanged();
}

Quaternion Transform::Rotation() const { return WorldRotation(); }

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * world. If the parent already
    // has the wanted rotation, the local one comes out as identity.
    localRotation = parent ? (Quaternion::Inverse(parent->Rotation()) * q).Normalized() : q.Normalized();
    PoseChanged();
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

// Multiplies the scales axis by axis and ignores rotation: parent (2, 1, 1) and local (3, 1, 1)
// give (6, 1, 1). Under a rotated, unevenly scaled hierarchy this is only an approximation.
Vector3 Transform::LossyScale() const {
    if (!parent) return localScale;
    Vector3 p = parent->LossyScale();
    return Vector3(p.x * localScale.x, p.y * localScale.y, p.z * localScale.z);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    // Both steps convert through the parent alone, so the second does not disturb the position set
    // by the first.
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const { return Rotation() * Vector3::Forward; }
Vector3 Transform::Right() const { return Rotation() * Vector3::Right; }
Vector3 Transform::Up() const { return Rotation() * Vector3::Up; }

void Transform::SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

Vector3 Transform::TransformPoint(const Vector3& p) const { return WorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
// Directions are only rotated and keep their length, whereas the vector versions below go through
// the matrix and take scale into account.
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
Vector3 Transform::TransformVector(const Vector3& v) const { return WorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::World) {
        SetPosition(Position() + translation);
    } else {
        // The translation is turned into the object's axes but not scaled: (0, 0, 1) moves an
        // object of scale 2 by one world unit.
        SetPosition(Position() + TransformDirection(translation));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        localRotation = (localRotation * r).Normalized();
        PoseChanged();
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (direction.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    GameObject& self = GetGameObject();
    // A cycle would make the upward walks in Root and IsChildOf endless, so it is refused before
    // anything changes.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
        Log::Error("Cannot make '{}' a child of '{}': it is inside the object's own hierarchy.",
                   newParent->Name(), Name());
        return;
    }
    if (newParent && newParent->GetGameObject().IsAsset() != self.IsAsset()) {
        Log::Error("Cannot parent '{}' to '{}': scene objects and asset objects do not mix.", Name(),
                   newParent->Name());
        return;
    }
    // The world pose and the activity are read while the old parent is still linked, since they
    // depend on it.
    Vector3 keptPosition = Position();
    Quaternion keptRotation = Rotation();
    Vector3 keptScale = LossyScale();
    bool wasActive = self.ActiveInHierarchy();
    Transform* oldParent = parent;

    World& world = World::Get();
    if (parent) {
        std::erase(parent->children, this);
    } else if (Scene* scene = self.GetScene()) {
        std::erase(scene->roots, &self);
    }
    parent = newParent;
    if (newParent) {
        newParent->children.push_back(this);
        int handle = newParent->GetGameObject().sceneHandle;
        // The whole subtree takes the new parent's scene handle; otherwise the descendants would
        // still be looked up in the scene they left.
        std::vector<Transform*> stack{this};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            t->GetGameObject().sceneHandle = handle;
            stack.insert(stack.end(), t->children.begin(), t->children.end());
        }
    } else if (Scene* scene = self.GetScene()) {
        // An object that loses its parent stays in its present scene and goes to the end of the
        // root list.
        scene->roots.push_back(&self);
    }
    // The world pose depends on the parent, so the caches are stale even when the local values are
    // kept.
    PoseChanged();

    if (worldPositionStays) {
        SetPosition(keptPosition);
        SetRotation(keptRotation);
        if (newParent) {
            Vector3 p = newParent->LossyScale();
            // The local scale is chosen so that LossyScale gives the old result again: a kept 6
            // under a parent of 2 becomes 3.
            localScale = Vector3(SafeDivide(keptScale.x, p.x), SafeDivide(keptScale.y, p.y), SafeDivide(keptScale.z, p.z));
        } else {
            localScale = keptScale;
        }
        PoseChanged();
    }
    // The notifications come last, so the code they reach finds the links, scene handles and pose
    // complete.
    ParentChanged(oldParent, worldPositionStays);
    world.OnParentChanged(self, wasActive);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

// A transform counts as a child of itself, because the walk starts at this.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return children[static_cast<std::size_t>(index)];
}

// Each part of a path such as "Body/Arm" is matched against direct children only, and the first
// match is final: if two children are named "Body" and only the second has an "Arm", the result is
// null. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent) {
        list = &parent->children;
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    if (Scene* scene = GetGameObject().GetScene()) {
        auto& roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
        return static_cast<int>(it - roots.begin());
    }
    // With neither a parent nor a scene there is no list to be placed in.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // The clamp uses the size after removal, so index is the final place: moving A to 1 in A,
        // B, C gives B, A, C, and anything above 2 puts it last.
        std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent) {
        move(parent->children, this);
    } else if (Scene* scene = GetGameObject().GetScene()) {
        move(scene->roots, &GetGameObject());
    }
}

// The large index relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::DetachChildren() {
    // SetParent erases each child from children, so the loop walks a copy.
    auto copy = children;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

// Takes over old's local pose, parent and children, and leaves old without children. Nothing is
// reported to the world, unlike in SetParent.
void Transform::TakePlaceOf(Transform& old) {
    localPosition = old.localPosition;
    localRotation = old.localRotation;
    localScale = old.localScale;
    parent = old.parent;
    children = std::move(old.children);
    old.children.clear();
    for (Transform* child : children) child->parent = this;
    // Replacing the entry in place keeps the sibling order.
    if (parent) std::replace(parent->children.begin(), parent->children.end(), &old, this);
    // PoseChanged stops at a transform that is already stale, so the children must not keep fresh
    // caches beneath a new parent whose own are stale.
    for (Transform* child : children) child->PoseChanged();
}

void Transform::VisitFields(FieldVisitor& v) {
    Field(v, "localPosition", localPosition);
    Field(v, "localRotation", localRotation);
    Field(v, "localScale", localScale);
    // Reading fills the fields directly, past the setters, so the caches have to be marked stale
    // here.
    if (v.IsReading()) PoseChanged();
}

}  // namespace engine

#include "engine/data/TypeRegistry.h"
ENGINE_REGISTER_TYPE(engine::Component, "Component", "")
ENGINE_REGISTER_TYPE(engine::Transform, "Transform", "Component")
ENGINE_REGISTER_TYPE(engine::Behaviour, "Behaviour", "Component")
