/*
 * Checks how a transform's world pose follows from the local values of its parent chain, and what
 * reparenting, sibling moves and replacing the transform component do to that pose and to the
 * hierarchy. The tests build small trees of named objects, change them through Transform
 * references and read the result back through the accessors. One test recomputes the poses by its
 * own recursion and compares them after a series of changes, each applied on top of the ones
 * before it.
 */
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Exceptions.h"

using namespace engine;

class TransformTest : public EngineTest {};

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
    GameObject* parent = GameObject::Create("parent");
    Transform& p = parent->GetTransform();
    p.SetPosition(Vector3(10, 0, 0));
    p.SetRotation(Quaternion::Euler(0, 90, 0));
    p.SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("child", &p);
    Transform& c = child->GetTransform();
    // Local (0, 0, 1) is scaled to (0, 0, 2), turned about y to (2, 0, 0) and then offset by the
    // parent's (10, 0, 0), which makes (12, 0, 0). Without the scale x would be 11.
    c.SetLocalPosition(Vector3(0, 0, 1));

    EXPECT_EQ(c.Position(), Vector3(12, 0, 0)) << "forward of a parent turned 90 degrees is +x, scaled by 2";
    EXPECT_EQ(p.Forward(), Vector3::Right);
    EXPECT_EQ(c.Forward(), Vector3::Right);
    EXPECT_EQ(p.InverseTransformPoint(c.Position()), Vector3(0, 0, 1));
    EXPECT_EQ(p.TransformPoint(Vector3(0, 0, 1)), Vector3(12, 0, 0));
    // A direction takes the rotation but not the scale. If the scale of 2 were undone as well, the
    // result would be (0, 0, 0.5).
    EXPECT_EQ(p.InverseTransformDirection(Vector3::Right), Vector3::Forward);
    EXPECT_EQ(c.LossyScale(), Vector3(2, 2, 2));

    // Setting a world position has to solve for the local one: the offset from the parent is (0,
    // 0, -4), turned back it is (4, 0, 0), and divided by the scale of 2 it is (2, 0, 0).
    c.SetPosition(Vector3(10, 0, -4));
    EXPECT_EQ(c.LocalPosition(), Vector3(2, 0, 0));
}

namespace {

// The world pose composed afresh from the local values up the chain, the way the transform composes it.
struct ComposedPose {
    Matrix4x4 matrix;
    Quaternion rotation;
    Vector3 position;
};

// Recurses up to the root and multiplies on the way back, so the ancestor's matrix stands on the
// left. It reads just the local values and the parent link, which keeps a stale world value out of
// the expected result. The rotation is multiplied on its own because a non-uniform scale, such as
// middle's (2, 1, 3), skews the matrices below it.
ComposedPose Compose(const Transform& t) {
    const Transform* parent = t.Parent();
    Matrix4x4 local = Matrix4x4::TRS(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
    if (!parent) return {local, t.LocalRotation(), t.LocalPosition()};
    ComposedPose above = Compose(*parent);
    return {above.matrix * local, above.rotation * t.LocalRotation(), above.matrix.MultiplyPoint3x4(t.LocalPosition())};
}

}  // namespace

TEST_F(TransformTest, TheWorldPoseFollowsEveryChangeOfTheChainAfterItWasRead) {
    GameObject* root = GameObject::Create("root");
    GameObject* middle = GameObject::Create("middle", &root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", &middle->GetTransform());
    GameObject* other = GameObject::Create("other");
    Transform& r = root->GetTransform();
    Transform& m = middle->GetTransform();
    Transform& l = leaf->GetTransform();
    Transform& o = other->GetTransform();
    m.SetLocalPosition(Vector3(0, 1, 2));
    l.SetLocalPosition(Vector3(1, 0, 0));
    o.SetPosition(Vector3(-3, 0, 5));

    // The order matters, since the steps share one hierarchy. It begins as r > m > l with o apart;
    // leaf then moves under other and other under middle, giving r > m > o > l, so "root turned
    // again" has to reach a leaf three levels down. After "middle made a root", r stands alone and
    // the rest hangs from m.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moved", [&] { r.SetPosition(Vector3(4, 0, -1)); }},
        {"root turned", [&] { r.SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"middle scaled", [&] { m.SetLocalScale(Vector3(2, 1, 3)); }},
        {"middle turned in its own frame", [&] { m.Rotate(Vector3(0, 30, 0)); }},
        {"middle turned in the world", [&] { m.Rotate(Vector3(10, 0, 0), Space::World); }},
        {"leaf given local angles", [&] { l.SetLocalEulerAngles(Vector3(0, 0, 45)); }},
        {"leaf placed in the world", [&] { l.SetPosition(Vector3(7, 2, 7)); }},
        {"root looks at a point", [&] { r.LookAt(Vector3(10, 0, 10)); }},
        {"leaf moved under other, keeping its pose", [&] { l.SetParent(&o, true); }},
        {"other translated", [&] { o.Translate(Vector3(0, 0, 2)); }},
        {"other under the leaf's old parent, keeping its locals", [&] { o.SetParent(&m, false); }},
        {"root turned again", [&] { r.Rotate(Vector3(0, -60, 0)); }},
        {"middle made a root", [&] { m.SetParent(nullptr, true); }},
        {"middle moved as a root", [&] { m.SetLocalPosition(Vector3(-2, 0, 0)); }},
    };
    for (const auto& [what, change] : changes) {
        // Read every pose first, so a cache that missed the change would show.
        for (Transform* t : {&r, &m, &l, &o}) (void)t->LocalToWorldMatrix(), (void)t->Rotation();
        change();
        // All four are compared after each step, so a change that wrongly disturbs a transform
        // outside its subtree shows up too.
        for (Transform* t : {&r, &m, &l, &o}) {
            ComposedPose expected = Compose(*t);
            EXPECT_EQ(t->LocalToWorldMatrix(), expected.matrix) << what << ": " << t->Name();
            EXPECT_EQ(t->Rotation(), expected.rotation) << what << ": " << t->Name();
            EXPECT_EQ(t->Position(), expected.position) << what << ": " << t->Name();
        }
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetPosition(Vector3(1, 2, 3));
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetPosition(Vector3(-5, 0, 0));

    // Keeping the world pose rewrites the local position: (1, 2, 3) relative to b at (-5, 0, 0) is
    // (6, 2, 3).
    a->GetTransform().SetParent(&b->GetTransform(), true);
    EXPECT_EQ(a->GetTransform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(6, 2, 3));

    // Keeping the locals does the reverse: (6, 2, 3) stays and, with no parent, becomes the world
    // position. The object goes to the end of the scene's root list.
    a->GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(a->GetTransform().Position(), Vector3(6, 2, 3));
    EXPECT_EQ(World::Get().ActiveScene().GetRootGameObjects().back(), a);

    // With b under a, putting a under b would close a loop. The second call logs an error and
    // leaves a as a root; it does not throw.
    b->GetTransform().SetParent(&a->GetTransform());
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr) << "a cycle is refused";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own hierarchy"));
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndSiblingIndices) {
    GameObject* root = GameObject::Create("root");
    Transform& r = root->GetTransform();
    for (const char* n : {"one", "two", "three"}) GameObject::Create(n, &r);
    EXPECT_EQ(r.GetChild(2)->Name(), "three");
    // The order becomes three, one, two, so "two" moves from index 1 to index 2.
    r.GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(r.GetChild(0)->Name(), "three");
    EXPECT_EQ(r.Find("two")->GetSiblingIndex(), 2);
    EXPECT_EQ(r.Find("missing"), nullptr);
    EXPECT_THROW(r.GetChild(3), ArgumentOutOfRangeException);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* o = GameObject::Create("o");
    EXPECT_TRUE(o->ActiveInHierarchy());
    // The object's own flag stays set while the parent's inactive state hides it, so detaching it
    // below makes it active again without a call to SetActive.
    o->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(o->ActiveInHierarchy());
    EXPECT_TRUE(o->ActiveSelf());
    o->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(o->ActiveInHierarchy());
}

namespace {

// Two unrelated subclasses: neither derives from the other, so the refusals below cover the same
// subclass as well as a different one.
class Pivot : public Transform {};
class OtherPivot : public Transform {};

}  // namespace

TEST_F(TransformTest, OnlyThePlainTransformIsReplacedAndOnlyByASubclass) {
    // What is added once a Pivot took the place of the plain Transform; each must leave the Pivot in place.
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> refused = {
        {"a second Pivot", [](GameObject& o) { o.AddComponent<Pivot>(); }},
        {"another subclass", [](GameObject& o) { o.AddComponent<OtherPivot>(); }},
        {"a plain Transform", [](GameObject& o) { o.AddComponent<Transform>(); }},
        {"an attached Pivot", [](GameObject& o) { o.Attach(std::make_unique<Pivot>()); }},
    };
    // Every refused addition gets its own parent, object and child, so links in both directions
    // can be checked after the failure.
    for (const auto& [what, add] : refused) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = GameObject::Create("object", &parent->GetTransform());
        GameObject* child = GameObject::Create("child", &object->GetTransform());
        // A Ref rather than a raw pointer, because the transform it points to is destroyed by the
        // next AddComponent and the Ref can then be tested for that.
        Ref<Transform> plain(&object->GetTransform());
        object->GetTransform().SetLocalPosition(Vector3(1, 2, 3));

        // The replacement takes over the local values, the place under the parent and the
        // children.
        Pivot* pivot = object->AddComponent<Pivot>();
        EXPECT_FALSE(plain) << "the plain Transform is gone";
        EXPECT_EQ(&object->GetTransform(), pivot);
        EXPECT_EQ(pivot->LocalPosition(), Vector3(1, 2, 3));
        EXPECT_EQ(pivot->Parent(), &parent->GetTransform());
        EXPECT_EQ(child->GetTransform().Parent(), pivot);

        // Counted after the replacement, so an addition that throws but leaves a component behind
        // is noticed.
        std::size_t components = object->Components().size();
        EXPECT_THROW(add(*object), InvalidOperationException) << what;
        EXPECT_EQ(&object->GetTransform(), pivot) << what;
        EXPECT_EQ(object->Components().size(), components) << what;
        EXPECT_EQ(pivot->LocalPosition(), Vector3(1, 2, 3)) << what;
        EXPECT_EQ(parent->GetTransform().GetChild(0), pivot) << what;
        EXPECT_EQ(child->GetTransform().Parent(), pivot) << what;
        // Clears the hierarchy for the next case; the pointers taken above are not used past this
        // point.
        World::Reset();
    }
    GameObject* fresh = GameObject::Create("fresh");
    Transform* own = &fresh->GetTransform();
    // The plain transform gives way to a subclass, not to another plain one, so its address must
    // stay the same.
    EXPECT_THROW(fresh->AddComponent<Transform>(), InvalidOperationException) << "a plain one over the plain one";
    EXPECT_EQ(&fresh->GetTransform(), own);
}
