/*
 * Exercises helpers that climb from a Transform to its root, search children directly or depth
 * first, walk descendants in two orders, collect positions and find a component among direct
 * children. Each test gets a fresh six-object tree from SetUp, and lookups are compared by
 * address, so a match must be the very object that was built and not merely one with the same
 * name. The expected walk orders follow the order in which SetUp creates the siblings.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Utilities/Extensions/TransformExtensions.h"

using engine::GameObject;
using engine::Transform;

class TransformExtensionsTest : public EngineTest {
protected:
    // root > a (a1, a2 > a2x), b
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("root");
        a = Make("a", root);
        Make("a1", a);
        Transform& a2 = Make("a2", a)->GetTransform();
        Make("a2x", &a2.GetGameObject());
        b = Make("b", root);
    }
    // Create takes the parent as a Transform, so the parent object is converted here; a null
    // parent is passed on as null instead of being dereferenced.
    GameObject* Make(const std::string& name, GameObject* parent) {
        return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    }
    // The name is captured by value, so the predicate stays usable after the argument string is
    // gone.
    static TransformExtensions::Predicate Named(std::string name) {
        return [name](Transform& t) { return t.Name() == name; };
    }
    GameObject* root = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(TransformExtensionsTest, FindsRootsAndChildren) {
    Transform* deep = root->GetTransform().Find("a/a2/a2x");
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(&TransformExtensions::GetRootTransform(*deep), &root->GetTransform());
    EXPECT_EQ(&TransformExtensions::GetRootTransform(root->GetTransform()), &root->GetTransform());

    EXPECT_EQ(TransformExtensions::FindChild(root->GetTransform(), Named("b")), &b->GetTransform());
    EXPECT_EQ(TransformExtensions::FindChild(root->GetTransform(), Named("a1")), nullptr) << "direct children only";
    // Matches a, a1, a2 and a2x. Asked among the children of a it must give 2, because a2x lies
    // one level deeper.
    auto startsWithA = [](Transform& t) { return t.Name()[0] == 'a'; };
    EXPECT_EQ(TransformExtensions::FindChildren(a->GetTransform(), startsWithA).size(), 2u);

    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->GetTransform(), Named("a2x")), deep);
    // The recursive search tests the starting transform as well, so root can find itself.
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->GetTransform(), Named("root")), &root->GetTransform());
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->GetTransform(), startsWithA), &a->GetTransform())
        << "the first match depth first";
    EXPECT_EQ(TransformExtensions::FindChildRecursive(root->GetTransform(), Named("none")), nullptr);
}

TEST_F(TransformExtensionsTest, WalksDescendantsInEitherOrder) {
    std::vector<std::string> visited;
    auto record = [&](Transform& t) { visited.push_back(t.Name()); };
    TransformExtensions::ForEachChildRecursively(root->GetTransform(), record);
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a2", "a2x", "b"}));
    visited.clear();
    // With true, a transform is visited after its descendants: a2x comes before a2, and a follows
    // both. The starting root is in neither list.
    TransformExtensions::ForEachChildRecursively(root->GetTransform(), record, true);
    EXPECT_EQ(visited, (std::vector<std::string>{"a1", "a2x", "a2", "a", "b"}));
}

TEST_F(TransformExtensionsTest, PositionsAndTopChildComponents) {
    a->GetTransform().SetPosition({1, 2, 3});
    b->GetTransform().SetPosition({4, 5, 6});
    // b is passed first to show that the result keeps the order of the argument and not that of
    // the hierarchy.
    auto positions = TransformExtensions::GetPositionsArray({&b->GetTransform(), &a->GetTransform()});
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0], (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(positions[1], (engine::Vector3{1, 2, 3}));

    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<engine::Renderer>(root->GetTransform()), nullptr);
    root->GetTransform().Find("a/a1")->GetGameObject().AddComponent<engine::Renderer>();
    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<engine::Renderer>(root->GetTransform()), nullptr)
        << "a grandchild's component is not a top child's";
    auto* onB = b->AddComponent<engine::Renderer>();
    EXPECT_EQ(TransformExtensions::GetComponentInTopChildren<engine::Renderer>(root->GetTransform()), onB);
}
