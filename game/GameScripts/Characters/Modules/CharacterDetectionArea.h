#pragma once
// A trigger volume carried by a character that lists the detectable characters inside it, in the order they
// entered. Entries are weak handles: one that is destroyed while listed is dropped without any call or event
// (DropDestroyed, which every read of the list runs first). The area's subscriptions to its detectables'
// OnNonDetectable end with their entries and with the area.
//
// Entering takes a detectable once (several colliders of one character count once), and only one whose kind is
// allowed; an empty allowed list detects nobody. Leaving drops it whatever its kind.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/physics/Collider.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/IDetectable.h"

class CharacterDetectionArea : public engine::Behaviour {
public:
    engine::Event<IDetectable*> OnDetected;
    engine::Event<IDetectable*> OnLost;
    // The new activity.
    engine::Event<bool> OnActivityChanged;

    const std::vector<engine::Ref<IDetectable>>& Detectables();
    bool IsDetected(const IDetectable* detectable);
    // Drops listed detectables that were destroyed; whether there were any.
    bool DropDestroyed();

    // The capsule's radius times the area object's local x scale; -1 for a volume of another shape.
    float Radius() const;
    float Scale() const;
    // Whether the trigger volume is enabled.
    bool IsActive() const;
    void Activate();
    // Switches the volume off, raises OnActivityChanged, then tells every listed detectable OnLost and empties the
    // list without raising the area's own OnLost.
    void Deactivate();
    void SetScale(float value);

    engine::Collider* GetCollider() const { return collider.Get(); }
    void SetCollider(engine::Collider* value) { collider = value; }
    const std::vector<CharacterId>& AllowedCharacters() const { return allowedCharacters; }
    void SetAllowedCharacters(std::vector<CharacterId> value) { allowedCharacters = std::move(value); }
    Character* Owner() const { return character.Get(); }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    struct Entry {
        engine::Ref<IDetectable> detectable;
        engine::ScopedConnection nonDetectable;
    };

    bool IsAllowed(IDetectable& detectable) const;
    int IndexOf(const IDetectable* detectable) const;
    void Add(IDetectable& detectable);
    void Remove(IDetectable& detectable);
    engine::Collider& RequireCollider(const char* operation) const;
    Character* RequireOwner(const char* operation) const;
    void Rebuild();

    engine::Ref<engine::Collider> collider;
    std::vector<CharacterId> allowedCharacters;
    engine::Ref<Character> character;
    std::vector<Entry> entries;
    // The listed detectables, in the entries' order, for readers.
    std::vector<engine::Ref<IDetectable>> detectables;
};
