/*
 * Short cuts by which a test gets a coloured material and an object carrying one primitive shape.
 */
#pragma once
// Flat-coloured materials and primitive shapes placed in the test's world, for the drawing tests.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

inline std::unique_ptr<engine::Material> FlatMaterial(const engine::Color& color) {
    auto m = std::make_unique<engine::Material>();
    m->SetColor(color);
    return m;
}

// The position is set after the parent, and so is meant in world space even for a child. The
// material is held by plain pointer, may be null, and stays the caller's to keep alive.
inline engine::Renderer* PlaceShape(const char* name, engine::Renderer::Shape shape, engine::Material* material,
                                    engine::Vector3 at, engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->GetTransform().SetPosition(at);
    auto* r = o->AddComponent<engine::Renderer>();
    r->SetPrimitiveShape(shape);
    r->SetSharedMaterial(material);
    return r;
}
