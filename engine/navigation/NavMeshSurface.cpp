/*
 * Calls NavMesh::SurfaceChanged when a surface is enabled or disabled, or when its settings
 * change.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/data/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"

ENGINE_REGISTER_TYPE(engine::NavMeshSurface, "NavMeshSurface", "Behaviour")

namespace engine {

void NavMeshSurface::SetSettings(const NavMeshSettings& value) {
    settings = value;
    // A surface that is off only stores the value; OnEnable reports it later.
    if (IsActiveAndEnabled()) NavMesh::Get().SurfaceChanged();
}

void NavMeshSurface::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Field(v, "settings", settings);
}

void NavMeshSurface::OnEnable() { NavMesh::Get().SurfaceChanged(); }
void NavMeshSurface::OnDisable() { NavMesh::Get().SurfaceChanged(); }

}  // namespace engine
