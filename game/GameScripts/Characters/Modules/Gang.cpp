/*
 * Keeps the members in joining order as weak handles, each with a local slot worked out when it is
 * added, and turns slots into world positions through the gang's own transform, so the formation
 * moves and turns with it. Services must be injected before Initialize, which restores saved
 * people at once, and SetLayout affects only slots computed after it. Members leave one by one
 * through Remove, all together towards a building, or by being cleared away.
 */
#include "game/GameScripts/Characters/Modules/Gang.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Buildings/Building.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Services/AssetsProvider/IAssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"

ENGINE_REGISTER_TYPE(Gang, "Gang", "Behaviour")
REGISTER_INJECTION(Gang, void)

void Gang::Construct(IPlayerProgressManager* progressManager, IAssetsProvider* assets, IConfigsProvider* configs) {
    playerProgressManager = progressManager;
    assetsProvider = assets;
    configsProvider = configs;
}

void Gang::SetLayout(int placesInRow, float x, float z) {
    placesInRowCount = placesInRow;
    offsetX = x;
    offsetZ = z;
}

void Gang::Initialize(Character& value) {
    leader = &value;
    Restore();
}

// Requests one clone for each unit of an item's count, so a count of 3 makes three requests and 0
// makes none. The clones arrive through callbacks, so the gang may still be incomplete when this
// returns. An item without a config is logged and skipped, and the rest still load.
void Gang::Restore() {
    auto& backpack = RequireService(playerProgressManager).PlayerProgress().Backpack;
    if (!backpack) return;
    auto* characters = RequireService(configsProvider).GetConfig<CharactersConfig>();
    IAssetsProvider& assets = RequireService(assetsProvider);
    engine::Ref<Gang> self(this);
    for (const auto& item : backpack->Items) {
        if (!item) continue;
        CharacterConfig* config = characters->GetConfig(item->Id).Get();
        if (!config) {
            engine::Log::Error("Gang on '{}': the saved {} has no config to clone", Name(), ToString(item->Id));
            continue;
        }
        for (std::int32_t i = 0; i < item->Count; ++i) {
            assets.InstantiateAsync<Character>(config->Template, [self](Character* clone) {
                // The gang may have been destroyed, or the clone not made, by the time the
                // callback runs.
                if (!self || !clone) return;
                auto* member = dynamic_cast<IGangMember*>(clone);
                if (!member) {
                    throw engine::NotImplementedException("Gang: the clone '" + clone->Name() +
                                                          "' of a saved person cannot follow a gang.");
                }
                // Joining comes before the teleport because GetPositionInGang gives a listed
                // member its own slot, but anyone else the place after the last.
                member->Join(*self);
                clone->Teleport(self->GetPositionInGang(*member));
            }, InjectionMethod::ObjectHierarchy);
        }
    }
}

int Gang::IndexOf(const IGangMember* gangMember) const {
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i].member.Get() == gangMember) return static_cast<int>(i);
    }
    return -1;
}

bool Gang::Add(IGangMember& gangMember) {
    if (IndexOf(&gangMember) >= 0) return false;
    // The size is read before the insertion, so the third member gets index 2. A second Add of the
    // same member is refused and keeps the first slot.
    members.push_back({engine::Ref<IGangMember>(&gangMember), GetLocalPositionByIndex(static_cast<int>(members.size()))});
    return true;
}

void Gang::Remove(IGangMember& gangMember) {
    int index = IndexOf(&gangMember);
    // Slots are stored, not derived from the list position, so those remaining do not shift.
    if (index >= 0) members.erase(members.begin() + index);
}

bool Gang::IsMember(const Recruit* recruit) const {
    // Without this, a null could match the empty handle of a destroyed member.
    if (!recruit) return false;
    return IndexOf(static_cast<const IGangMember*>(recruit)) >= 0;
}

// Rows fill one after another behind the leader: column 0 in the middle, column 1 at -offsetX,
// later ones at +offsetX. With 3 places, offsetX 1 and offsetZ 2, index 4 is column 1 of row 1 and
// gives (-1, 0, -4). Adding 1 to the row keeps the first row off the leader's own spot.
engine::Vector3 Gang::GetLocalPositionByIndex(int index) const {
    // A row count below 1 would divide by zero: one place a row.
    const int places = placesInRowCount > 0 ? placesInRowCount : 1;
    const int column = index % places;
    const int row = index / places;
    const float x = column == 0 ? 0.0f : (column == 1 ? -offsetX : offsetX);
    return {x, 0, -offsetZ * static_cast<float>(row + 1)};
}

engine::Vector3 Gang::GetWorldPositionByIndex(int index) const {
    return GetTransform().TransformPoint(GetLocalPositionByIndex(index));
}

engine::Vector3 Gang::GetPositionInGang(const IGangMember& gangMember) const {
    int index = IndexOf(&gangMember);
    if (index < 0) return GetWorldPositionByIndex(static_cast<int>(members.size()));
    return GetTransform().TransformPoint(members[index].slot);
}

void Gang::MoveAllTo(Building& building) {
    const engine::Vector3 target = building.GetTransform().Position();
    // Taken out first: each one leaves the list as it goes.
    std::vector<Member> going = members;
    for (auto it = going.rbegin(); it != going.rend(); ++it) {
        IGangMember* member = it->member.Get();
        if (!member) continue;
        // The current routine is ended before the walk is ordered, so that it cannot go on
        // steering the member.
        member->StopCurrentRoutine();
        auto* person = dynamic_cast<Character*>(member);
        CharacterId id = CharacterId::None;
        if (person) {
            id = person->Id();
            person->SetSpeed(5);
            // A weak handle, as the person may be destroyed before arriving.
            engine::Ref<Character> walker(person);
            person->MoveTo(target, [walker] {
                if (walker) walker->Disappear();
            });
        }
        member->LeaveGang();
        // A member that is not a Character is reported with the id None.
        OnMemberSentToBase.Raise(id);
    }
}

// The list is emptied before any handler runs, so handlers see a gang without members. Each id is
// reported before its person disappears, while the object is still there to read. The closing
// event is raised even if the gang was already empty.
void Gang::Clear() {
    std::vector<Member> gone = std::move(members);
    members.clear();
    for (Member& m : gone) {
        auto* person = dynamic_cast<Character*>(m.member.Get());
        if (!person) continue;
        OnMemberDestroyed.Raise(person->Id());
        person->Disappear();
    }
    OnMembersCleared.Raise();
}

void Gang::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "placesInRowCount", placesInRowCount);
    engine::Field(v, "offsetX", offsetX);
    engine::Field(v, "offsetZ", offsetZ);
    engine::Field(v, "debugCount", debugCount);
}
