/*
 * Trigger callbacks turn into a list of what stands in the volume: entering goes through IsAllowed
 * and Add, leaving or OnNonDetectable goes through Remove. Two lists are kept in step: entries
 * owns the weak handles with their subscriptions, and detectables is the plain copy that readers
 * get, so a change to one must reach the other. Awake has to find the character before the first
 * entry, because Add passes it to the detectable. The detectable's own handler runs before the
 * area's event, and the code after each handler allows for it having changed or destroyed
 * something.
 */
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/GameScripts/Characters/Core/Recruit.h"
#include "game/GameScripts/Characters/Core/RequiredPart.h"

ENGINE_REGISTER_TYPE(CharacterDetectionArea, "CharacterDetectionArea", "Behaviour")

void CharacterDetectionArea::Awake() {
    character = GetComponentInParent<Character>(true);
    if (!character) engine::Log::Error("CharacterDetectionArea on '{}': no character on the object or above it", Name());
}

engine::Collider& CharacterDetectionArea::RequireCollider(const char* operation) const {
    return RequiredPart(collider, *this, "CharacterDetectionArea", operation, "trigger volume");
}

Character* CharacterDetectionArea::RequireOwner(const char* operation) const {
    return &RequiredPart(character, *this, "CharacterDetectionArea", operation, "owning character");
}

// Hands out the member vector itself, not a copy, so a caller must not hold iterators across
// anything that adds, removes or purges.
const std::vector<engine::Ref<IDetectable>>& CharacterDetectionArea::Detectables() {
    DropDestroyed();
    return detectables;
}

// Purging first also keeps a null argument from matching the empty handle of a destroyed entry.
bool CharacterDetectionArea::IsDetected(const IDetectable* detectable) {
    DropDestroyed();
    return IndexOf(detectable) >= 0;
}

// The readers' list is rebuilt only when the size shrank, so a read with nothing to drop leaves it
// untouched.
bool CharacterDetectionArea::DropDestroyed() {
    std::size_t before = entries.size();
    std::erase_if(entries, [](const Entry& e) { return !e.detectable; });
    if (entries.size() == before) return false;
    Rebuild();
    return true;
}

void CharacterDetectionArea::Rebuild() {
    detectables.clear();
    for (const Entry& e : entries) detectables.push_back(e.detectable);
}

int CharacterDetectionArea::IndexOf(const IDetectable* detectable) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].detectable.Get() == detectable) return static_cast<int>(i);
    }
    return -1;
}

// A capsule of radius 2 on an object with local x scale 3 gives 6; the scale of parent objects is
// not counted.
float CharacterDetectionArea::Radius() const {
    auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(collider.Get());
    if (!capsule) return -1;
    return capsule->Radius() * GetTransform().LocalScale().x;
}

float CharacterDetectionArea::Scale() const { return GetTransform().LocalScale().x; }

bool CharacterDetectionArea::IsActive() const { return RequireCollider("IsActive").Enabled(); }

// The event is raised on each call, even if the volume was already enabled.
void CharacterDetectionArea::Activate() {
    RequireCollider("Activate").SetEnabled(true);
    OnActivityChanged.Raise(true);
}

void CharacterDetectionArea::Deactivate() {
    RequireCollider("Deactivate").SetEnabled(false);
    OnActivityChanged.Raise(false);
    DropDestroyed();
    // Taken out first: an OnLost handler may touch the area.
    std::vector<Entry> lost = std::move(entries);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    entries.clear();
    detectables.clear();
    Character* owner = character.Get();
    for (Entry& e : lost) {
        // Each handle is resolved only when its turn comes, since an earlier handler may have
        // destroyed a later detectable. The subscriptions end when the local list goes out of
        // scope.
        if (IDetectable* d = e.detectable.Get(); d && owner) d->OnLost(*owner);
    }
}

// Scales all three axes alike, and so also changes what Radius returns.
void CharacterDetectionArea::SetScale(float value) { GetTransform().SetLocalScale({value, value, value}); }

bool CharacterDetectionArea::IsAllowed(IDetectable& detectable) const {
    // A person already recruited is never detected again.
    if (auto* recruit = dynamic_cast<Recruit*>(&detectable); recruit && recruit->IsRecruited()) return false;
    auto* other = dynamic_cast<Character*>(&detectable);
    // The allowed list holds character ids, so a detectable that is not a Character passes without
    // being looked up.
    if (!other) return true;
    return std::find(allowedCharacters.begin(), allowedCharacters.end(), other->Id()) != allowedCharacters.end();
}

void CharacterDetectionArea::Add(IDetectable& detectable) {
    if (!IsAllowed(detectable)) return;
    DropDestroyed();
    if (IndexOf(&detectable) >= 0) return;
    Character* owner = RequireOwner("OnTriggerEnter");
    engine::Ref<IDetectable> handle(&detectable);
    // Told before it is listed; if its handler destroys it, nothing is stored and no event is
    // raised.
    detectable.OnDetected(*owner);
    if (!handle) return;
    engine::Ref<CharacterDetectionArea> self(this);
    Entry entry;
    entry.detectable = handle;
    // The connection lives in the entry, so erasing the entry also ends the subscription.
    entry.nonDetectable = detectable.OnNonDetectable().Connect([self](IDetectable* gone) {
        if (self && gone) self->Remove(*gone);
    });
    entries.push_back(std::move(entry));
    detectables.push_back(handle);
    OnDetected.Raise(&detectable);
}

// The detectable is told while it is still listed, then the entry goes, then the area's own event
// is raised. One that is not listed is ignored, so an exit that follows an OnNonDetectable removal
// does nothing.
void CharacterDetectionArea::Remove(IDetectable& detectable) {
    int index = IndexOf(&detectable);
    if (index < 0) return;
    engine::Ref<IDetectable> handle(&detectable);
    if (Character* owner = character.Get()) detectable.OnLost(*owner);
    // The handler may have changed the list: find the entry again.
    index = IndexOf(&detectable);
    if (index >= 0) {
        entries.erase(entries.begin() + index);
        Rebuild();
    }
    if (handle) OnLost.Raise(handle.Get());
}

void CharacterDetectionArea::OnTriggerEnter(engine::Collider& other) {
    if (auto* detectable = other.GetComponent<IDetectable>()) Add(*detectable);
}

void CharacterDetectionArea::OnTriggerExit(engine::Collider& other) {
    if (auto* detectable = other.GetComponent<IDetectable>()) Remove(*detectable);
}

// The owner and both lists are left out: Awake finds the one, and triggers fill the others.
void CharacterDetectionArea::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "collider", collider);
    engine::Field(v, "allowedCharacters", allowedCharacters);
}
