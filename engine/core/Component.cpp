/*
 * Forwards a component's transform, name and tag to its owning object, so SetName renames the
 * object itself, not just the component.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }
const std::string& Component::Name() const { return gameObject->Name(); }
void Component::SetName(std::string value) { gameObject->SetName(std::move(value)); }
bool Component::CompareTag(std::string_view tag) const { return gameObject->CompareTag(tag); }

}  // namespace engine
