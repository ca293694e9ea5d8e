#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

#include <string>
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

// Of the levels, the ones no other of them derives from: the nearest classes.
std::vector<const InjectionTable::Level*> Nearest(const std::vector<const InjectionTable::Level*>& levels) {
    std::vector<const InjectionTable::Level*> nearest;
    for (const auto* candidate : levels) {
        bool further = false;
        for (const auto* other : levels) further = further || other->DerivesFrom(*candidate);
        if (!further) nearest.push_back(candidate);
    }
    return nearest;
}

std::string Names(const std::vector<const InjectionTable::Level*>& levels) {
    std::string names;
    for (const auto* level : levels) names += (names.empty() ? "" : ", ") + level->name;
    return names;
}

const InjectionTable::Level* NearestRegisteredBase(const IInjectable& object) {
    std::vector<const InjectionTable::Level*> holding;
    for (const auto& [type, level] : Levels()) {
        if (level.holds && level.holds(object)) holding.push_back(&level);
    }
    // Of the registered classes the object is of, the one no other of them derives from.
    std::vector<const InjectionTable::Level*> nearest = Nearest(holding);
    if (nearest.size() > 1) {
        throw engine::InvalidOperationException("The injectable class " + engine::TypeNameOf(typeid(object)) +
                                                " registered no level of its own and derives from several registered"
                                                " classes (" + Names(nearest) + "); register its level naming its base.");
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

const InjectionTable::Level* InjectionTable::Next(const Level& level, const IInjectable& object) {
    if (level.base == typeid(void)) return nullptr;
    if (const Level* named = Find(level.base)) return named;
    // The named base registered no level (a class between two registered ones): go on at the nearest registered
    // class above this one, so no level further up is skipped.
    std::vector<const Level*> above;
    for (const auto& [type, other] : Levels()) {
        if (other.holds && other.holds(object) && level.DerivesFrom(other)) above.push_back(&other);
    }
    std::vector<const Level*> nearest = Nearest(above);
    if (nearest.size() > 1) {
        throw engine::InvalidOperationException("The injectable class " + level.name + " names a base that registered no"
                                                " level and derives from several registered classes (" +
                                                Names(nearest) + "); register it naming its nearest registered base.");
    }
    return nearest.empty() ? nullptr : nearest.front();
}
