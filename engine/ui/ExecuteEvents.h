#pragma once
// Calling pointer handlers on objects: a handler is an active and enabled component that implements the
// handler interface. Each call is guarded, so an error in one handler ends that handler only.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/events/Exceptions.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject& object) {
        if (!object.ActiveInHierarchy()) return false;
        for (const auto& c : object.Components()) {
            if (c->IsDestroying()) continue;
            if (dynamic_cast<Handler*>(c.get()) && IsLive(*c)) return true;
        }
        return false;
    }

    // The object itself or its nearest ancestor that handles the event; none when nobody does.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = ParentObject(*o)) {
            if (CanHandle<Handler>(*o)) return o;
        }
        return nullptr;
    }

    // Calls every handler on the object, in component order. Returns whether any was called.
    template <class Handler, class Call>
    static bool Execute(GameObject* object, PointerEventData& data, Call call) {
        if (!object || !object->ActiveInHierarchy()) return false;
        Ref<GameObject> guard(object);
        bool any = false;
        // The list may change under a handler (it may add components or destroy the object).
        std::size_t count = object->Components().size();
        for (std::size_t i = 0; i < count && guard && i < object->Components().size(); ++i) {
            Component* c = object->Components()[i].get();
            auto* handler = dynamic_cast<Handler*>(c);
            if (!handler || c->IsDestroying() || !IsLive(*c)) continue;
            any = true;
            CallGuarded(Where<Handler>(*object), [&] { call(*handler, data); });
        }
        return any;
    }

    // Execute on the nearest object, up from the given one, that handles the event; returns that object.
    template <class Handler, class Call>
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, Call call) {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, data, call);
        return target;
    }

private:
    static bool IsLive(const Component& c) {
        auto* b = dynamic_cast<const Behaviour*>(&c);
        return !b || b->IsActiveAndEnabled();
    }
    static GameObject* ParentObject(const GameObject& o) {
        Transform* parent = o.GetTransform().Parent();
        return parent ? &parent->GetGameObject() : nullptr;
    }
    template <class Handler>
    static std::string Where(const GameObject& o) {
        return "event system: " + TypeNameOf<Handler>() + " on '" + o.Name() + "'";
    }
};

}  // namespace engine
