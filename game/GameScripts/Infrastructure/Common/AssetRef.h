#pragma once
// The catalogue's reference to one asset, as config and behaviour fields hold it: its GUID text.
#include <string>
#include <string_view>

#include "engine/data/FieldVisitor.h"

struct AssetRef {
    std::string AssetGUID;

    AssetRef() = default;
    explicit AssetRef(std::string guid) : AssetGUID(std::move(guid)) {}
    bool IsSet() const { return !AssetGUID.empty(); }
    bool operator==(const AssetRef&) const = default;

    // Documents give it as the GUID text.
    void VisitAsValue(engine::FieldVisitor& v, std::string_view name) { v.Value(name, AssetGUID); }
};
