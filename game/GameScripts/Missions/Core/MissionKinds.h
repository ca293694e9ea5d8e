#pragma once
// The mission kinds by the class name a mission config gives as ScriptName: the game's eight from the start.
// Tests register kinds of their own (or replace a game's kind) and remove them when done.
#include <functional>
#include <map>
#include <memory>
#include <string>

class Mission;
class MissionConfig;

class MissionKinds {
public:
    using Creator = std::function<std::shared_ptr<Mission>(MissionConfig&)>;

    static MissionKinds& Instance();

    // Replaces the creator of the name.
    void Register(const std::string& name, Creator creator);
    // Back to what it was at start-up: the game's kind, or unknown.
    void Unregister(const std::string& name);
    bool IsKnown(const std::string& name) const { return creators.count(name) != 0; }
    // None for an unknown name.
    const Creator* Find(const std::string& name) const;

private:
    MissionKinds();
    std::map<std::string, Creator> creators;
};
