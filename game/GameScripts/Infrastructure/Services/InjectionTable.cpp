#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<std::type_index, InjectionTable::Level>& Levels() {
    static std::unordered_map<std::type_index, InjectionTable::Level> levels;
    return levels;
}

// The nearest registered level of each class that registered none (none when it has no registered base),
// found once per class.
std::unordered_map<std::type_index, const InjectionTable::Level*>& Inherited() {
    static std::unordered_map<std::type_index, const InjectionTable::Level*> inherited;
    return inherited;
}

// Whether the level's registered bases include the class.
bool DerivesFrom(const InjectionTable::Level& level, std::type_index type) {
    for (const auto* base = InjectionTable::Find(level.base); base; base = InjectionTable::Find(base->base)) {
        if (base->type == type) return true;
    }
    return false;
}

const InjectionTable::Level* NearestRegisteredBase(const IInjectable& object) {
    std::vector<const InjectionTable::Level*> holding;
    for (const auto& [type, level] : Levels()) {
        if (level.holds && level.holds(object)) holding.push_back(&level);
    }
    // Of the registered classes the object is of, the one no other of them derives from.
    std::vector<const InjectionTable::Level*> nearest;
    for (const auto* candidate : holding) {
        bool further = false;
        for (const auto* other : holding) further = further || (other != candidate && DerivesFrom(*other, candidate->type));
        if (!further) nearest.push_back(candidate);
    }
    if (nearest.size() > 1) {
        std::string names;
        for (const auto* level : nearest) names += (names.empty() ? "" : ", ") + level->name;
        throw engine::InvalidOperationException("The injectable class " + engine::TypeNameOf(typeid(object)) +
                                                " registered no level of its own and derives from several registered"
                                                " classes (" + names + "); register its level naming its base.");
    }
    return nearest.empty() ? nullptr : nearest.front();
}

}  // namespace

void InjectionTable::Add(Level level) {
    auto type = level.type;
    Levels().insert_or_assign(type, std::move(level));
    Inherited().clear();
}

const InjectionTable::Level* InjectionTable::Find(std::type_index type) {
    auto it = Levels().find(type);
    return it == Levels().end() ? nullptr : &it->second;
}

const InjectionTable::Level* InjectionTable::FindNearest(const IInjectable& object, bool& inherited) {
    inherited = false;
    std::type_index type = typeid(object);
    if (const Level* own = Find(type)) return own;
    auto it = Inherited().find(type);
    if (it == Inherited().end()) it = Inherited().emplace(type, NearestRegisteredBase(object)).first;
    inherited = it->second != nullptr;
    return it->second;
}
