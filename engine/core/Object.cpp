/*
 * Gives each object the next instance id and a life block that points to it until its destructor
 * runs.
 */
#include "engine/core/Object.h"

#include "engine/core/World.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++), life(std::make_shared<ObjectLife>()) { life->object = this; }

Object::~Object() { life->object = nullptr; }

void Object::Destroy(Object* object) { World::Get().RequestDestroy(object); }

}  // namespace engine
