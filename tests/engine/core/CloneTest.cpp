/*
 * Copies object trees and single components with Instantiate and compares the copies with their
 * sources. Linker exposes its values and references through VisitFields, and PoseProbe notes where
 * its object stands when its callbacks run. A reference to something inside the copied tree has to
 * move to the matching copy, while one to an outside object keeps its target. Component types must
 * be registered for a clone to succeed, which is why the registrations stand between the types and
 * the tests.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"

using namespace engine;

namespace {

// Shared by all Linkers, originals and copies alike, so a test that counts only the copies has to
// reset it after building its source.
int awakeCount = 0;

// Holds one field for each case a clone must handle: a plain value, a list, and references to an
// object, to a transform and to its own type.
struct Linker : Behaviour {
    int value = 0;
    std::vector<float> list;
    Ref<GameObject> objectLink;
    Ref<Transform> transformLink;
    Ref<Linker> peer;
    void Awake() override { ++awakeCount; }
    // The base goes first, so that its own fields are visited along with these.
    void VisitFields(FieldVisitor& v) override {
        Behaviour::VisitFields(v);
        Field(v, "value", value);
        Field(v, "list", list);
        Field(v, "objectLink", objectLink);
        Field(v, "transformLink", transformLink);
        Field(v, "peer", peer);
    }
};

// Left out of the registrations below on purpose: it is the component that a clone cannot make.
struct Unregistered : Behaviour {};

// Notes the pose its object has when its creation callbacks run.
struct PoseProbe : Behaviour {
    // Noted inside the callbacks, because a pose set after them would look the same once
    // Instantiate has returned.
    Vector3 awakePosition, enablePosition;
    Quaternion awakeRotation;
    void Awake() override {
        awakePosition = GetTransform().Position();
        awakeRotation = GetTransform().Rotation();
    }
    void OnEnable() override { enablePosition = GetTransform().Position(); }
};

class Clone : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        awakeCount = 0;
    }
};

}  // namespace

ENGINE_REGISTER_TYPE(Linker, "Linker", "Behaviour")
ENGINE_REGISTER_TYPE(PoseProbe, "PoseProbe", "Behaviour")

TEST_F(Clone, ReferencesInsideTheSubtreePointToTheCopiesAndOutsideOnesKeepTheirTarget) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    child->GetTransform().SetLocalPosition(Vector3(1, 2, 3));
    child->SetTag("Base");
    auto* a = root->AddComponent<Linker>();
    auto* b = child->AddComponent<Linker>();
    a->value = 7;
    a->list = {1.5f, 2.5f};
    a->objectLink = child;
    a->transformLink = &child->GetTransform();
    // The two Linkers point at each other, so one of these references meets a target whose copy
    // comes later, and both must still end up on copies.
    a->peer = b;
    b->objectLink = outside;
    b->peer = a;

    GameObject* copy = Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 1);
    GameObject* copyChild = &copy->GetTransform().GetChild(0)->GetGameObject();
    auto* ca = copy->GetComponent<Linker>();
    auto* cb = copyChild->GetComponent<Linker>();
    ASSERT_NE(ca, nullptr);
    ASSERT_NE(cb, nullptr);
    EXPECT_NE(ca, a);
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->list, (std::vector<float>{1.5f, 2.5f}));
    EXPECT_EQ(ca->objectLink.Get(), copyChild);
    EXPECT_EQ(ca->transformLink.Get(), &copyChild->GetTransform());
    EXPECT_EQ(ca->peer.Get(), cb);
    EXPECT_EQ(cb->peer.Get(), ca);
    EXPECT_EQ(cb->objectLink.Get(), outside) << "a reference outside the subtree keeps its target";
    EXPECT_EQ(copyChild->Tag(), "Base");
    EXPECT_EQ(copyChild->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_NE(copy->GetInstanceID(), root->GetInstanceID());
    // Two originals and two copies, each woken once.
    EXPECT_EQ(awakeCount, 4);
}

TEST_F(Clone, AnInactiveSourceGivesAnInactiveCloneThatSleepsUntilActivated) {
    GameObject* root = GameObject::Create("template");
    root->AddComponent<Linker>();
    root->SetActive(false);
    // The source was active when its Linker was added, so that Awake has already been counted.
    awakeCount = 0;

    GameObject* copy = Instantiate(*root);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(awakeCount, 0);
    copy->SetActive(true);
    EXPECT_EQ(awakeCount, 1);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(Clone, PoseUnderAParentFollowsTheWorldPositionFlag) {
    GameObject* source = GameObject::Create("source");
    source->GetTransform().SetPosition(Vector3(5, 0, 0));
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetPosition(Vector3(0, 0, 10));

    // With the flag off the local position (5, 0, 0) is kept, and the parent's 10 along z is added
    // to the world position. With it on, below, the world position stays and the local one has to
    // make up for the parent.
    GameObject* local = Instantiate(*source, &parent->GetTransform(), false);
    EXPECT_EQ(local->GetTransform().LocalPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(local->GetTransform().Position(), Vector3(5, 0, 10));

    GameObject* world = Instantiate(*source, &parent->GetTransform(), true);
    EXPECT_EQ(world->GetTransform().Position(), Vector3(5, 0, 0));

    GameObject* root = Instantiate(*source);
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_EQ(root->GetTransform().Position(), Vector3(5, 0, 0));
}

TEST_F(Clone, ACloneAtAPoseStandsThereBeforeItsCreationCallbacksRun) {
    GameObject* source = GameObject::Create("source");
    source->GetTransform().SetPosition(Vector3(5, 0, 0));
    source->GetTransform().SetLocalScale(Vector3(2, 2, 2));
    source->AddComponent<PoseProbe>();
    GameObject* parent = GameObject::Create("parent");
    // Moved and turned, so a pose wrongly taken as local to the parent would miss in both position
    // and rotation.
    parent->GetTransform().SetPositionAndRotation(Vector3(0, 0, 10), Quaternion::Euler(0, 90, 0));
    const Vector3 at(1, 2, 3);
    const Quaternion turned = Quaternion::Euler(0, 30, 0);

    struct Case {
        const char* what;
        Transform* parent;
    };
    for (const Case& c : {Case{"a root", nullptr}, Case{"under a turned parent", &parent->GetTransform()}}) {
        GameObject* clone = Instantiate(*source, at, turned, c.parent);
        auto* probe = clone->GetComponent<PoseProbe>();
        // Under the turned parent the position goes through a conversion to local space and back,
        // which rounds; hence a tolerance.
        EXPECT_LT(Vector3::Distance(probe->awakePosition, at), 1e-4f) << c.what;
        EXPECT_LT(Vector3::Distance(probe->enablePosition, at), 1e-4f) << c.what;
        EXPECT_EQ(probe->awakeRotation, turned) << c.what;
        EXPECT_EQ(clone->GetTransform().Parent(), c.parent) << c.what;
        EXPECT_EQ(clone->GetTransform().LocalScale(), Vector3(2, 2, 2)) << c.what;
    }
}

TEST_F(Clone, AnUnregisteredComponentFailsTheWholeCloneAndLeavesNothingBehind) {
    GameObject* root = GameObject::Create("root");
    // The component sits on the child, so a clone that failed only on reaching it would already
    // have made a copy of the root.
    GameObject::Create("child", &root->GetTransform())->AddComponent<Unregistered>();
    std::size_t before = World::Get().ObjectCount();
    EXPECT_THROW(Instantiate(*root), InvalidOperationException);
    EXPECT_EQ(World::Get().ObjectCount(), before);
}

TEST_F(Clone, CloningUnderItsOwnSourceCopiesTheSourceAsItWas) {
    GameObject* root = GameObject::Create("root");
    GameObject::Create("child", &root->GetTransform());
    // The copy becomes a child of the object being copied. It must not find itself among the
    // children to copy: it gets the one original child, and the root then has two.
    GameObject* copy = Instantiate(*root, &root->GetTransform());
    EXPECT_EQ(copy->GetTransform().ChildCount(), 1);
    EXPECT_EQ(root->GetTransform().ChildCount(), 2);
}

TEST_F(Clone, CloningAComponentSkipsTheComponentsBeingDestroyedThisFrame) {
    struct Case {
        const char* what;
        std::vector<int> values;     // one Linker each, in order
        std::vector<int> destroyed;  // indices into values destroyed before cloning
        int cloned;                  // index into values
    };
    const std::vector<Case> cases = {
        {"one destroyed before it, one after", {1, 2, 3}, {0}, 1},
        {"the last one, after a destroyed one", {1, 2}, {0}, 1},
        {"two destroyed around it", {1, 2, 3}, {0, 2}, 1},
        {"itself destroyed", {1, 2}, {1}, 1},
    };
    for (const Case& c : cases) {
        GameObject* source = GameObject::Create("source");
        std::vector<Linker*> linkers;
        for (int v : c.values) {
            linkers.push_back(source->AddComponent<Linker>());
            linkers.back()->value = v;
        }
        // Destroy waits for the end of the frame, so these Linkers are still on the object when it
        // is cloned.
        for (int i : c.destroyed) Object::Destroy(linkers[static_cast<std::size_t>(i)]);
        const bool itselfDestroyed = std::find(c.destroyed.begin(), c.destroyed.end(), c.cloned) != c.destroyed.end();
        // Counted after the Destroy calls, so a difference can only come from the clone.
        const std::size_t objectsBefore = World::Get().ObjectCount();

        // Cloning a component copies its whole object and returns the matching component. In the
        // first case the Linker with value 2 is second on the source but first on the copy, as the
        // one before it is skipped; looking it up by its old place would give the one with value
        // 3.
        Linker* copy = Instantiate(*linkers[static_cast<std::size_t>(c.cloned)]);
        if (itselfDestroyed) {
            EXPECT_EQ(copy, nullptr) << c.what;
            EXPECT_EQ(World::Get().ObjectCount(), objectsBefore) << c.what << ": nothing is cloned";
        } else {
            ASSERT_NE(copy, nullptr) << c.what;
            EXPECT_NE(&copy->GetGameObject(), source) << c.what;
            EXPECT_EQ(copy->value, c.values[static_cast<std::size_t>(c.cloned)]) << c.what;
            EXPECT_EQ(copy->GetGameObject().GetComponents<Linker>().size(), c.values.size() - c.destroyed.size())
                << c.what;
            Object::Destroy(&copy->GetGameObject());
        }
        Object::Destroy(source);
        // Lets the pending destructions happen, so the next case counts from a settled world.
        Frames(1);
    }
}
