#pragma once
// Carries the settings the city's navigation mesh is built with (the size of its walkers above all). The city
// holds one; while it is enabled (and its object active) its settings are the mesh's, and a change of them builds
// the mesh again. Of several enabled ones, the first in scene order counts; with none, the defaults do.
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface() = default;

    const NavMeshSettings& Settings() const { return settings; }
    void SetSettings(const NavMeshSettings& value);

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshSettings settings;
};

}  // namespace engine
