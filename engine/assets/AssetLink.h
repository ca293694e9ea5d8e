/*
 * Keeps a GUID beside the asset it resolved to and shows both to a FieldVisitor as one slot, so
 * the GUID can still be reported when no asset is there.
 */
#pragma once
// A field that refers to an asset of the catalogue by GUID; documents resolve it to the loaded asset.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/data/FieldVisitor.h"

namespace engine {

template <class T>
struct AssetLink {
    std::string guid;
    Ref<T> asset;

    T* Get() const { return asset.Get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }

    void VisitAsValue(FieldVisitor& v, std::string_view name) {
        struct Slot : AssetRefSlot {
            AssetLink& link;
            explicit Slot(AssetLink& l) : link(l) {}
            const std::string& Guid() const override { return link.guid; }
            Object* Asset() const override { return link.asset.Get(); }
            bool Set(const std::string& g, Object* a) override {
                // The GUID is stored before the type check, so it stays even when the asset is
                // null or not a T. Null returns true; an asset of the wrong type returns false.
                link.guid = g;
                link.asset = dynamic_cast<T*>(a);
                return a == nullptr || static_cast<bool>(link.asset);
            }
            const char* TargetTypeName() const override { return TypeNameOf<T>().c_str(); }
        } slot(*this);
        v.AssetReference(name, slot);
    }
};

}  // namespace engine
