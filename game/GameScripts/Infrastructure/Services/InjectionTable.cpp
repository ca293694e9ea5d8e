#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

#include <unordered_map>

namespace {

std::unordered_map<std::type_index, InjectionTable::Level>& Levels() {
    static std::unordered_map<std::type_index, InjectionTable::Level> levels;
    return levels;
}

}  // namespace

void InjectionTable::Add(Level level) {
    auto type = level.type;
    Levels().insert_or_assign(type, std::move(level));
}

const InjectionTable::Level* InjectionTable::Find(std::type_index type) {
    auto it = Levels().find(type);
    return it == Levels().end() ? nullptr : &it->second;
}
