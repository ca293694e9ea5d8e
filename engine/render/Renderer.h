#pragma once
// What an object looks like, kept as data: a primitive shape of a size for a window to draw, a material, and
// whether the main camera saw it in the last frame. A primitive shape can also be ground the navigation mesh is
// built on.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/data/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
public:
    enum class Shape { None = 0, Cube = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5, Quad = 6 };

    Renderer() = default;

    Shape PrimitiveShape() const { return shape; }
    void SetPrimitiveShape(Shape value) {
        shape = value;
        GroundChanged();
    }
    // The size of the shape's box in the object's local space.
    Vector3 Size() const { return size; }
    void SetSize(const Vector3& value) {
        size = value;
        GroundChanged();
    }
    // Whether the navigation mesh walks on the shape while the renderer is enabled and its object active: the
    // top of a cube's box, the face of a plane (local y = 0) or a quad (local z = 0), the top of the disc of a
    // sphere, capsule or cylinder (upright in local space), at the pose the object has when the mesh is built.
    // Renderers without a primitive shape give no ground. A change of the flag, the shape or the size, and
    // enabling or disabling a marked renderer, build the mesh again.
    bool NavigationGround() const { return navigationGround; }
    void SetNavigationGround(bool value) {
        if (navigationGround == value) return;
        navigationGround = value;
        GroundChanged(true);
    }
    // The world-space box around the shape at the object's pose and scale.
    Bounds GetBounds() const;

    // Whether the main camera saw the renderer in the last frame's drawing step; false while disabled.
    bool IsVisible() const { return visible; }

    // The material the renderer draws with: after GetMaterial, the renderer's own copy.
    Material* SharedMaterial() const { return instance ? instance.get() : shared.Get(); }
    // Drops the renderer's own copy, if it made one.
    void SetSharedMaterial(Material* material);
    // The renderer's own copy of its material, made on first access, so that changes to it touch no other
    // renderer. None while the renderer has no material.
    Material* GetMaterial();
    // The same as SetSharedMaterial: the next GetMaterial copies the new material.
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    bool HasOwnMaterial() const { return instance != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    // Clones and documents carry the shared material, never the renderer's own copy.
    void VisitFields(FieldVisitor& v) override;

protected:
    // The local box a derived renderer draws in, when not the shape's size (a sprite's, a line's points).
    virtual Bounds LocalBounds() const;

private:
    friend class RenderSystem;
    void SetVisible(bool value) { visible = value; }
    // Tells the navigation mesh when the ground it was built from may have changed.
    void GroundChanged(bool flagChanged = false);

    Shape shape = Shape::None;
    Vector3 size = Vector3::One;
    bool navigationGround = false;
    Ref<Material> shared;
    std::unique_ptr<Material> instance;
    bool visible = false;
};

template <>
struct EnumTraits<Renderer::Shape> : EnumRange<0, 6> {};

}  // namespace engine
