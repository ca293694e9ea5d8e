/*
 * Ties a component to its owner through one plain pointer, which the forwarding methods
 * dereference without a check. They may therefore be called only once an owner is set, and not
 * from a derived class's constructor.
 */
#pragma once
// A part attached to a game object. Lookups forward to the owning object (defined in GameObject.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string value) override;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    // Private, so a derived class cannot change its owner; GameObject fills it in as a friend.
    // Null until then.
    GameObject* gameObject = nullptr;
};

}  // namespace engine
