/*
 * Pairs a raw pointer with a share in the target's ObjectLife record and consults that record on
 * every read. Assign takes the record when a handle is made from a pointer or from a Ref of
 * another type; casts, comparisons and dereferences then go through Get. VisitAsValue lets a
 * FieldVisitor read or replace the target as an Object without knowing T.
 */
#pragma once
// A handle to an object or component (or an interface it implements) that reads as none once the target is
// freed. Objects keep Refs to each other, never raw pointers past the call that gave them.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"

#include "engine/core/Object.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Exceptions.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    // The raw pointer may dangle, so the record is tested before the pointer is handed out.
    // Sharing the record keeps the record alive, not the object.
    T* Get() const { return life && life->object ? target : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw NullReferenceException("The object of type " + TypeNameOf<T>() +
                                             " has been destroyed or was never set.");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    Ref<U> As() const {
        // A failed cast gives an empty Ref, as does an empty or dead source.
        return Ref<U>(dynamic_cast<U*>(Get()));
    }
    void Reset() {
        target = nullptr;
        life.reset();
    }

    // Equality goes by live target: two Refs to different freed objects are equal, and both equal
    // nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    // Documents and clones see a Ref field as a reference to an object of the same document.
    void VisitAsValue(FieldVisitor& v, std::string_view name) {
        struct Slot : ObjectRefSlot {
            Ref& ref;
            explicit Slot(Ref& r) : ref(r) {}
            Object* Get() const override {
                T* p = ref.Get();
                if constexpr (std::is_base_of_v<Object, T>) {
                    return p;
                } else {
                    return dynamic_cast<Object*>(p);
                }
            }
            bool Set(Object* target) override {
                if (!target) {
                    ref.Reset();
                    return true;
                }
                T* typed = dynamic_cast<T*>(target);
                // A target of the wrong type is refused and the present one stays.
                if (!typed) return false;
                ref = Ref(typed);
                return true;
            }
            const char* TargetTypeName() const override { return TypeNameOf<T>().c_str(); }
        } slot(*this);
        // The slot lives on this stack frame, so the visitor may use it only during the call.
        v.Reference(name, slot);
    }

private:
    void Assign(T* p) {
        target = p;
        if (!p) {
            life.reset();
            return;
        }
        const Object* o;
        if constexpr (std::is_base_of_v<Object, T>) {
            o = p;
        } else {
            // T is no Object here, so the Object behind it is found by a cross-cast, which needs T
            // to be polymorphic.
            o = dynamic_cast<const Object*>(p);
        }
        if (o) {
            life = o->Life();
        } else {
            target = nullptr;
        }
    }

    T* target = nullptr;
    std::shared_ptr<ObjectLife> life;
};

}  // namespace engine
