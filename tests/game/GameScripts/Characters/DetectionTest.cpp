/*
 * Tests how a detection area keeps its list of detectables and whom it tells about changes, then
 * how two views follow that list. Characters are teleported in and out of a small capsule trigger
 * at the origin, and frames are stepped so that physics can report the overlap. Walkers and the
 * area's listeners write into one shared story, which lets a test check both the calls and their
 * order. Taking the story empties it, so each expectation covers only what happened since the last
 * one.
 */
#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Views/CharacterDetectionAreaVisibilityUpdater.h"
#include "game/GameScripts/Characters/Views/ViewField.h"

using engine::Vector3;

// A person that areas can detect, writing what it is told into the test's story.
class Walker : public NPC, public IDetectable {
public:
    void OnDetected(Character& by) override { story->push_back(Name() + " detected by " + by.Name()); }
    void OnLost(Character& by) override { story->push_back(Name() + " lost by " + by.Name()); }
    engine::Event<IDetectable*>& OnNonDetectable() override { return nonDetectable; }

    // Points to the fixture's story and must be set before the first detection, as the handlers
    // write through it unchecked. Person does this.
    std::vector<std::string>* story = nullptr;
    engine::Event<IDetectable*> nonDetectable;
};

class DetectionTest : public CharacterTest {
protected:
    // The owner stands at the origin; its area is a capsule trigger of radius 1.
    CharacterDetectionArea* Area(std::vector<CharacterId> allowed, float scale = 1) {
        owner = Make<NPC>("guard", {0, 0, 0}, CharacterId::Policeman);
        auto* object = engine::GameObject::Create("Field", &owner->GetTransform());
        // Kept inactive while it is assembled, so the area wakes with its collider, filter and
        // listeners already set.
        object->SetActive(false);
        object->GetTransform().SetLocalScale({scale, scale, scale});
        auto* capsule = object->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(1);
        capsule->SetIsTrigger(true);
        auto* area = object->AddComponent<CharacterDetectionArea>();
        area->SetCollider(capsule);
        area->SetAllowedCharacters(std::move(allowed));
        detected = area->OnDetected.Connect([this](IDetectable* d) { story.push_back("area detected " + NameOf(d)); });
        lost = area->OnLost.Connect([this](IDetectable* d) { story.push_back("area lost " + NameOf(d)); });
        activity = area->OnActivityChanged.Connect(
            [this](bool active) { story.push_back(active ? "area on" : "area off"); });
        object->SetActive(true);
        return area;
    }
    // The default place is 10 units out, beyond the trigger, so nobody is detected before Enter.
    Walker* Person(const std::string& name, CharacterId id, Vector3 at = {10, 0, 0}) {
        Walker* w = Make<Walker>(name, at, id);
        w->story = &story;
        return w;
    }
    // In and out of the area at the origin, with a fixed step each way.
    void Enter(Character* c) {
        c->Teleport({0.5f, 0, 0});
        Frames(3);
    }
    void Leave(Character* c) {
        c->Teleport({10, 0, 0});
        Frames(3);
    }
    static std::string NameOf(IDetectable* d) {
        // A cast across from the interface to the character behind it; a detectable that is no
        // character is written as a question mark.
        auto* c = dynamic_cast<Character*>(d);
        return c ? c->Name() : "?";
    }
    std::vector<std::string> TakeStory() { return std::exchange(story, {}); }

    NPC* owner = nullptr;
    std::vector<std::string> story;
    // Declared after story, so the connections are destroyed before the text their handlers write
    // to.
    engine::ScopedConnection detected, lost, activity;
};

TEST_F(DetectionTest, OnlyAllowedKindsAreDetected) {
    struct Case {
        const char* name;
        std::vector<CharacterId> allowed;
        CharacterId kind;
        bool detected;
    };
    const Case cases[] = {
        {"an allowed kind", {CharacterId::Student, CharacterId::Girl}, CharacterId::Girl, true},
        {"a kind not allowed", {CharacterId::Student}, CharacterId::Boxer, false},
        {"an empty list", {}, CharacterId::Student, false},
        {"the owner's own kind, not allowed", {CharacterId::Spy}, CharacterId::Policeman, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CharacterDetectionArea* area = Area(test.allowed);
        Walker* w = Person("walker", test.kind);
        Enter(w);
        EXPECT_EQ(area->Detectables().size(), test.detected ? 1u : 0u);
        // One detection writes two lines: one from the walker and one from the area's listener.
        EXPECT_EQ(TakeStory().size(), test.detected ? 2u : 0u);
        engine::Object::Destroy(&w->GetGameObject());
        // Destroying the owner takes its field along. Without this, the areas of earlier cases
        // would still stand at the origin and detect the next walker.
        engine::Object::Destroy(&owner->GetGameObject());
        Frames(1);
    }
}

TEST_F(DetectionTest, TheSpyIsDetectedByAFieldThatAllowsIt) {
    CharacterDetectionArea* area = Area({CharacterId::Spy});
    Spy* spy = Make<Spy>("spy", {10, 0, 0}, CharacterId::Spy);
    Enter(spy);
    ASSERT_EQ(area->Detectables().size(), 1u);
    // The list holds interface pointers, so the spy is converted to the same type before the
    // addresses are compared.
    EXPECT_EQ(area->Detectables().front().Get(), static_cast<IDetectable*>(spy));
    Leave(spy);
    EXPECT_TRUE(area->Detectables().empty());
}

TEST_F(DetectionTest, EnteringAndLeavingTellTheDetectableAndTheListeners) {
    CharacterDetectionArea* area = Area({CharacterId::Student});
    Walker* w = Person("walker", CharacterId::Student);
    // A body collider beside the controller: two colliders of one character enter together.
    auto* body = w->GetGameObject().AddComponent<engine::CapsuleCollider>();
    body->SetRadius(0.4f);
    Enter(w);
    // The detectable is told before the listeners, and only once although two of its colliders
    // entered.
    EXPECT_EQ(TakeStory(), (std::vector<std::string>{"walker detected by guard", "area detected walker"}));
    EXPECT_EQ(area->Detectables().size(), 1u);
    // The filter now matches nobody, yet the walker already listed must still be released when it
    // leaves.
    area->SetAllowedCharacters({});
    Leave(w);
    EXPECT_EQ(TakeStory(), (std::vector<std::string>{"walker lost by guard", "area lost walker"}))
        << "no filter on leaving";
    EXPECT_TRUE(area->Detectables().empty());
}

TEST_F(DetectionTest, DeactivatingLosesEverybodyWithoutTheAreaEvent) {
    CharacterDetectionArea* area = Area({CharacterId::Student, CharacterId::Girl});
    Walker* a = Person("a", CharacterId::Student);
    Walker* b = Person("b", CharacterId::Girl);
    Enter(a);
    Enter(b);
    TakeStory();
    area->Deactivate();
    // The activity event comes first, then each person in the order they entered. The walkers are
    // told they are lost, but no "area lost" line appears.
    EXPECT_EQ(TakeStory(), (std::vector<std::string>{"area off", "a lost by guard", "b lost by guard"}));
    EXPECT_TRUE(area->Detectables().empty());
    EXPECT_FALSE(area->IsActive());
    EXPECT_TRUE(a->nonDetectable.Empty()) << "the lost ones' subscriptions ended with their entries";
    area->Activate();
    // Both still stand inside, so switching on again finds them without anyone moving.
    Frames(3);
    EXPECT_EQ(TakeStory(), (std::vector<std::string>{"area on", "a detected by guard", "area detected a",
                                                     "b detected by guard", "area detected b"}));
}

TEST_F(DetectionTest, ADetectableThatStopsBeingDetectableIsLostOnce) {
    CharacterDetectionArea* area = Area({CharacterId::Student});
    Walker* w = Person("walker", CharacterId::Student);
    Enter(w);
    TakeStory();
    // Raised by hand while the walker is still inside, so the loss comes from the event and not
    // from physics.
    w->nonDetectable.Raise(w);
    EXPECT_EQ(TakeStory(), (std::vector<std::string>{"walker lost by guard", "area lost walker"}));
    EXPECT_TRUE(area->Detectables().empty());
    // The subscription went with the entry, so a second raise reaches nobody.
    w->nonDetectable.Raise(w);
    EXPECT_TRUE(TakeStory().empty());
}

TEST_F(DetectionTest, ADestroyedDetectableIsDroppedWithoutCalls) {
    CharacterDetectionArea* area = Area({CharacterId::Student});
    Walker* w = Person("walker", CharacterId::Student);
    Enter(w);
    TakeStory();
    engine::Object::Destroy(&w->GetGameObject());
    Frames(3);
    EXPECT_TRUE(area->Detectables().empty());
    EXPECT_TRUE(TakeStory().empty());
    // Switching off tells everyone still listed; only "area off" appears because the destroyed
    // walker has already been dropped.
    area->Deactivate();
    EXPECT_EQ(TakeStory(), std::vector<std::string>{"area off"});
}

TEST_F(DetectionTest, TheAreasSubscriptionsEndWithIt) {
    CharacterDetectionArea* area = Area({CharacterId::Student});
    Walker* w = Person("walker", CharacterId::Student);
    Enter(w);
    EXPECT_EQ(w->nonDetectable.Count(), 1u);
    engine::Object::Destroy(&area->GetGameObject());
    Frames(1);
    EXPECT_TRUE(w->nonDetectable.Empty());
    // With the area gone, this raise must not reach a handler that belonged to it.
    w->nonDetectable.Raise(w);
}

TEST_F(DetectionTest, TheRadiusIsTheCapsulesScaledOnX) {
    CharacterDetectionArea* area = Area({}, 2.5f);
    EXPECT_EQ(area->Radius(), 2.5f);
    // The scale is replaced, not multiplied: a capsule of radius 1 gives 3 here, not 2.5 x 3 =
    // 7.5.
    area->SetScale(3);
    EXPECT_EQ(area->Radius(), 3);
    EXPECT_EQ(area->Scale(), 3);
    auto* sphere = area->GetGameObject().AddComponent<engine::SphereCollider>();
    area->SetCollider(sphere);
    // A collider that is not a capsule has no radius to report, and -1 stands for that.
    EXPECT_EQ(area->Radius(), -1);
}

TEST_F(DetectionTest, TheRingShowsWhileSomebodyIsListed) {
    CharacterDetectionArea* area = Area({CharacterId::Student});
    engine::GameObject& object = area->GetGameObject();
    object.SetActive(false);
    engine::Material ring;
    ring.SetColor({0, 1, 0, 0.5f});
    auto* renderer = object.AddComponent<engine::Renderer>();
    renderer->SetSharedMaterial(&ring);
    auto* updater = object.AddComponent<CharacterDetectionAreaVisibilityUpdater>();
    updater->SetRenderer(renderer);
    object.SetActive(true);
    // Time for the ring to fade out completely, as the renderer is switched off only once it is
    // hidden.
    Frames(20);
    EXPECT_FALSE(updater->IsShown());
    EXPECT_FALSE(renderer->Enabled());

    Walker* a = Person("a", CharacterId::Student);
    Walker* b = Person("b", CharacterId::Student);
    Enter(a);
    Enter(b);
    Frames(20);
    EXPECT_TRUE(updater->IsShown());
    EXPECT_TRUE(renderer->Enabled());
    Leave(a);
    EXPECT_TRUE(updater->IsShown()) << "one is still inside";
    // A destroyed person raises no lost event, so the ring must also notice when the list empties
    // without one.
    engine::Object::Destroy(&b->GetGameObject());
    Frames(20);
    EXPECT_FALSE(updater->IsShown()) << "the last one was destroyed";
    EXPECT_FALSE(renderer->Enabled());

    Enter(a);
    EXPECT_TRUE(updater->IsShown());
    area->Deactivate();
    // Checked without stepping a frame: the shown state flips at once when the area is switched
    // off.
    EXPECT_FALSE(updater->IsShown());
}

TEST_F(DetectionTest, AFieldOfViewTintsWhileItSeesAndHidesWhenSwitchedOff) {
    CharacterDetectionArea* area = Area({CharacterId::Spy});
    engine::GameObject& object = area->GetGameObject();
    object.SetActive(false);
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    const engine::Color own{1, 1, 1, 0.3f};
    const engine::Color seen{1, 0.25f, 0.2f, 0.6f};
    sprite->SetColor(own);
    auto* field = object.AddComponent<ViewField>();
    field->SetSpriteRenderer(sprite);
    field->SetDetectionColor(seen);
    object.SetActive(true);
    Frames(20);
    EXPECT_EQ(sprite->Color(), own);

    Spy* spy = Make<Spy>("spy", {10, 0, 0}, CharacterId::Spy);
    Enter(spy);
    Frames(20);
    EXPECT_EQ(sprite->Color(), seen);
    Leave(spy);
    Frames(20);
    EXPECT_EQ(sprite->Color(), own);

    Enter(spy);
    // Switched off while the spy is still listed, so the field has to hide rather than just return
    // to its own colour.
    area->Deactivate();
    Frames(20);
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(field->IsShown());
    EXPECT_TRUE(area->Detectables().empty());
}
