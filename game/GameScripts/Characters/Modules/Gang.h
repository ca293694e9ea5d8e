#pragma once
// The people following the spy, in rows behind it: each member keeps the slot it got when it joined (index n =
// the number of members then), in the gang object's local space: rows of placesInRowCount, the centre first,
// then left, then right. A member that leaves frees no slot; the others keep theirs.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Characters/Core/IGangMember.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

class Building;
class Character;
class IAssetsProvider;
class IConfigsProvider;
class IPlayerProgressManager;
class Recruit;

class Gang : public engine::Behaviour, public IInjectable {
public:
    struct Member {
        engine::Ref<IGangMember> member;
        engine::Vector3 slot;
    };

    engine::Event<CharacterId> OnMemberDestroyed;
    engine::Event<CharacterId> OnMemberSentToBase;
    engine::Event<> OnMembersCleared;

    // Keeps the leader and brings back the people of the saved backpack as members; they are the backpack
    // already and are not added to it again.
    void Initialize(Character& leader);
    // False when it is a member already.
    bool Add(IGangMember& gangMember);
    void Remove(IGangMember& gangMember);
    bool IsMember(const Recruit* recruit) const;
    // The member's slot in world space; for one that is not a member, the next free slot.
    engine::Vector3 GetPositionInGang(const IGangMember& gangMember) const;
    engine::Vector3 GetLocalPositionByIndex(int index) const;
    engine::Vector3 GetWorldPositionByIndex(int index) const;
    // The members walk into the building, the last to join first, and vanish there.
    void MoveAllTo(Building& building);
    // On arrest: every member vanishes at once.
    void Clear();

    Character* Leader() const { return leader.Get(); }
    // In the order they joined; members destroyed meanwhile read as none.
    const std::vector<Member>& Members() const { return members; }
    int PlacesInRowCount() const { return placesInRowCount; }
    void SetLayout(int placesInRow, float x, float z);

    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager, IAssetsProvider* assets, IConfigsProvider* configs);

    int IndexOf(const IGangMember* gangMember) const;
    void Restore();

    int placesInRowCount = 3;
    float offsetX = 0.5f;
    float offsetZ = 0.5f;
    int debugCount = 21;
    IPlayerProgressManager* playerProgressManager = nullptr;
    IAssetsProvider* assetsProvider = nullptr;
    IConfigsProvider* configsProvider = nullptr;
    engine::Ref<Character> leader;
    std::vector<Member> members;
};
