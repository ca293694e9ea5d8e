#pragma once
// Readable C++ type names for messages.
#include <string>
#include <typeinfo>

namespace engine {

std::string Demangle(const char* mangled);

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = Demangle(typeid(T).name());
    return name;
}

inline std::string TypeNameOf(const std::type_info& info) { return Demangle(info.name()); }

}  // namespace engine
