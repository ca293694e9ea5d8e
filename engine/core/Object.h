#pragma once
// The base of everything the engine tracks by identity: objects, components and assets. Each has a unique
// instance id that is never reused and a life block that Ref<T> handles watch.
#include <memory>
#include <string>

namespace engine {

class FieldVisitor;
class Object;

// Shared between an object and every Ref to it; `object` turns null when the object is freed.
struct ObjectLife {
    Object* object = nullptr;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    // The designer-set fields, for documents and clones. A derived class calls its base's first.
    virtual void VisitFields(FieldVisitor&) {}

    const std::shared_ptr<ObjectLife>& Life() const { return life; }
    // Destruction was asked for (it happens at the end of the frame) or has happened.
    bool IsDestroying() const { return destroying; }

    // Deferred to the end of the frame: a game object with its hierarchy, a component, or an asset.
    static void Destroy(Object* object);

protected:
    Object();

private:
    friend class ObjectLifecycle;
    int instanceId;
    std::string name;
    std::shared_ptr<ObjectLife> life;
    bool destroying = false;
};

// Designer data that is not part of a scene: configs and other assets loaded from the catalogue.
class DataAsset : public Object {
public:
    DataAsset() = default;
};

}  // namespace engine
