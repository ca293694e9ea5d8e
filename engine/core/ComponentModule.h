#pragma once
// A world module that steps the live components of one kind at its named place in the frame. Components join
// from their OnEnable and leave from their OnDisable; the step takes them in the order they joined. Derived is
// the module itself, with a public Step() that the frame calls.
#include <algorithm>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/World.h"

namespace engine {

template <class Derived, class T>
class ComponentModule : public WorldModule {
public:
    static Derived& Get() { return World::Get().Module<Derived>(); }

    static void Join(T& component) {
        auto& list = Get().members;
        if (std::find(list.begin(), list.end(), &component) == list.end()) list.push_back(&component);
    }
    // Makes no module: a component disabled while the world shuts down finds none.
    static void Leave(T& component) {
        if (auto* module = World::Get().FindModule<Derived>()) std::erase(module->members, &component);
    }

    const std::vector<T*>& Members() const { return members; }

protected:
    explicit ComponentModule(FramePhase phase) {
        World::Get().AddHook(phase, [this] { static_cast<Derived*>(this)->Step(); });
    }

private:
    std::vector<T*> members;
};

}  // namespace engine
