/*
 * Finds the type entries that injection climbs and turns gaps in registration into errors naming
 * the class. TypeOf gives the starting entry, and repeated calls to Next lead up to the root.
 * ThrowWrongHolder words the error for a Construct parameter of the wrong form.
 */
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

const engine::TypeInfo& InjectionTable::TypeOf(const IInjectable& object) {
    const engine::TypeInfo* type = engine::TypeRegistry::Of(object);
    if (!type) {
        // IInjectable is polymorphic, so typeid names the object's actual class.
        throw engine::InvalidOperationException("The injectable class " + engine::TypeNameOf(typeid(object)) +
                                                " is not registered: register it with REGISTER_INJECTION (or, for a"
                                                " component, ENGINE_REGISTER_TYPE), naming its base.");
    }
    return *type;
}

const engine::TypeInfo* InjectionTable::Next(const engine::TypeInfo& type) {
    // Checked before Base() so that an unregistered base is not taken for the root.
    if (type.BaseIsMissing()) {
        throw engine::InvalidOperationException("The injectable class " + type.name +
                                                " names a base that is not registered.");
    }
    return type.Base();
}

namespace injection_detail {

void ThrowWrongHolder(const std::string& owner, const std::string& service, bool isRef) {
    throw engine::InvalidOperationException(
        "The Construct of " + owner + " takes " + service +
        (isRef ? " as a Ref, but it is a service the locator owns, which is taken as a pointer."
               : " as a pointer, but it is a behaviour service, which is taken as a Ref."));
}

}  // namespace injection_detail
