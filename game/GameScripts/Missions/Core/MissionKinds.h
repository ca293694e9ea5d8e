#pragma once
// The mission kinds by the class name a mission config gives as ScriptName. The eight names of the game are
// listed from the start; a listed name without a creator is a kind not built yet, and starting it stops the
// chain there with one information line. Tests register kinds of their own and remove them when done.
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
    // Back to what it was at start-up: a kind of the game not built yet, or unknown.
    void Unregister(const std::string& name);
    bool IsKnown(const std::string& name) const { return creators.count(name) != 0; }
    // None for an unknown name and for a kind not built yet.
    const Creator* Find(const std::string& name) const;

private:
    MissionKinds();
    std::map<std::string, Creator> creators;
};
