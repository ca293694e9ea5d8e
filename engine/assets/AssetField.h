/*
 * Presents a plain Ref<T> as an asset slot whose GUID is looked up from the object it holds, so an
 * object the catalogue does not have loaded gives an empty GUID.
 */
#pragma once
// A Ref<T> field to an asset of the catalogue, which documents give as the asset's GUID.
#include <string>
#include <string_view>

#include "engine/assets/Catalogue.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

template <class T>
void AssetField(FieldVisitor& v, std::string_view name, Ref<T>& ref) {
    struct Slot : AssetRefSlot {
        Ref<T>& ref;
        // Guid() returns a reference, so the looked-up string has to live in the slot; each call
        // overwrites it.
        mutable std::string guid;
        explicit Slot(Ref<T>& r) : ref(r) {}
        const std::string& Guid() const override {
            guid = Catalogue::GuidOf(ref.Get());
            return guid;
        }
        Object* Asset() const override { return ref.Get(); }
        bool Set(const std::string&, Object* asset) override {
            // A null asset is accepted, while an asset that is not a T returns false.
            ref = dynamic_cast<T*>(asset);
            return asset == nullptr || static_cast<bool>(ref);
        }
        const char* TargetTypeName() const override { return TypeNameOf<T>().c_str(); }
    } slot(ref);
    v.AssetReference(name, slot);
}

}  // namespace engine
