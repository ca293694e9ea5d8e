/*
 * Checks which components and objects the lookup calls find, and in what order, against one
 * hierarchy that is built anew for each test. Most objects carry a Marker labelled with the
 * object's own name, so a search result can be turned into a list of strings and compared with the
 * expected walk order in one step. A second component type, reachable through a plain interface,
 * shows that searches work by interface as well as by class. The tests go from a single object to
 * its children, parents, direct children and the whole scene, then mix derived types with
 * components being destroyed.
 */
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Has no tie to Behaviour, so a lookup by this type has to get from the component's own class
// across to its second base.
struct IProbe {
    virtual ~IProbe() = default;
    virtual std::string Label() const = 0;
};

struct Marker : Behaviour {
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};

struct Special : Behaviour, IProbe {
    explicit Special(std::string label) : label(std::move(label)) {}
    std::string label;
    std::string Label() const override { return label; }
};

// Adds nothing but a distinct type: a search for Marker must also find it, while a search for
// SubMarker must leave out plain Markers.
struct SubMarker : Marker {
    using Marker::Marker;
};

// Keeps order and duplicates, so comparing the result checks the walk order too. Entries are
// dereferenced unchecked, so a null among them would crash the test.
std::vector<std::string> Labels(const std::vector<Marker*>& found) {
    std::vector<std::string> out;
    for (const Marker* m : found) out.push_back(m->label);
    return out;
}

// Turns a failed lookup into "none", so that tables can state "not found" as a string and a null
// result gives a readable mismatch.
std::string LabelOf(const Marker* m) { return m ? m->label : "none"; }
std::string LabelOf(const IProbe* p) { return p ? p->Label() : "none"; }

std::vector<std::string> Names(const std::vector<GameObject*>& found) {
    std::vector<std::string> out;
    for (const GameObject* o : found) out.push_back(o->Name());
    return out;
}

using Strings = std::vector<std::string>;

// survivors: keeper (Base)
// active scene:
//   root
//     a
//       a1 (inactive)
//         a1x
//       a2 (Base)
//     b (also a Special)
//       b1 (a Special only)
//   other (Base)
class Lookups : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        keeper = Make("keeper", nullptr);
        // The same tag goes on a survivor, on a nested object and on the last root, so a tag
        // search has three hits whose order tells how the scenes are walked.
        keeper->SetTag("Base");
        SceneManager::DontDestroyOnLoad(*keeper);
        root = Make("root", nullptr);
        a = Make("a", root);
        a1 = Make("a1", a);
        a1x = Make("a1x", a1);
        a2 = Make("a2", a);
        a2->SetTag("Base");
        b = Make("b", root);
        b->AddComponent<Special>("b*");
        // Made without Make(), so it has no Marker: a Marker search in its children finds nothing,
        // and one in its parents begins with b.
        b1 = GameObject::Create("b1", &b->GetTransform());
        b1->AddComponent<Special>("b1*");
        other = Make("other", nullptr);
        other->SetTag("Base");
        // Turns off the flag of a1 alone. a1x keeps its own flag on and is inactive just through
        // its parent, which gives the tests both kinds of inactive object.
        a1->SetActive(false);
    }

    static GameObject* Make(const std::string& name, GameObject* parent) {
        GameObject* o = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
        o->AddComponent<Marker>(name);
        return o;
    }

public:
    // Public so that case tables can name them as members.
    GameObject *keeper, *root, *a, *a1, *a1x, *a2, *b, *b1, *other;
};

}  // namespace

TEST_F(Lookups, OnTheObjectByTypeAndByInterfaceLeavingOutComponentsBeingDestroyed) {
    EXPECT_EQ(LabelOf(b->GetComponent<IProbe>()), "b*");
    // The Marker from Make() and the Special both derive from Behaviour, hence two.
    EXPECT_EQ(b->GetComponents<Behaviour>().size(), 2u);
    EXPECT_EQ(a->GetComponent<IProbe>(), nullptr);
    IProbe* probe = nullptr;
    EXPECT_TRUE(b->TryGetComponent(probe));
    EXPECT_EQ(LabelOf(probe), "b*");

    // No frame is stepped after this, so the checks below see the component while it is marked for
    // destruction: the count falls from 2 to 1 at once.
    Object::Destroy(b->GetComponent<Marker>());
    EXPECT_EQ(b->GetComponent<Marker>(), nullptr) << "until the end of the frame it is still attached, yet not found";
    EXPECT_EQ(b->GetComponents<Behaviour>().size(), 1u);
}

TEST_F(Lookups, InChildrenDepthFirstPreOrderWithAndWithoutInactiveObjects) {
    struct Case {
        const char* from;
        GameObject* Lookups::*object;
        bool includeInactive;
        Strings all;
        std::string first;
    };
    const Case cases[] = {
        {"root, active only", &Lookups::root, false, {"root", "a", "a2", "b"}, "root"},
        {"root, with inactive", &Lookups::root, true, {"root", "a", "a1", "a1x", "a2", "b"}, "root"},
        {"a1, active only", &Lookups::a1, false, {}, "none"},
        {"a1, with inactive", &Lookups::a1, true, {"a1", "a1x"}, "a1"},
        {"b1, which has none", &Lookups::b1, true, {}, "none"},
    };
    for (const Case& c : cases) {
        GameObject* from = this->*c.object;
        // Both forms of the search must agree: `first` is the head of `all`, or "none" when `all`
        // is empty. From root with inactive objects, a1 and a1x stand between a and a2, because a
        // subtree is finished before the next sibling.
        EXPECT_EQ(Labels(from->GetComponentsInChildren<Marker>(c.includeInactive)), c.all) << c.from;
        EXPECT_EQ(LabelOf(from->GetComponentInChildren<Marker>(c.includeInactive)), c.first) << c.from;
    }
    EXPECT_EQ(LabelOf(root->GetComponentInChildren<IProbe>()), "b*") << "b comes before its child b1";
    EXPECT_EQ(root->GetComponentsInChildren<IProbe>().size(), 2u);
    EXPECT_EQ(LabelOf(a1x->GetTransform().GetComponentInChildren<Marker>(true)), "a1x") << "from a component";
}

// An inactive object is passed over but does not end the walk: from a1x, both a1x and a1 are
// skipped and the search still reaches a and root.
TEST_F(Lookups, InParentsFromTheObjectUpwardsSkippingInactiveOnesUnlessAsked) {
    struct Case {
        const char* from;
        GameObject* Lookups::*object;
        bool includeInactive;
        Strings all;
        std::string first;
    };
    const Case cases[] = {
        {"a1x, active only", &Lookups::a1x, false, {"a", "root"}, "a"},
        {"a1x, with inactive", &Lookups::a1x, true, {"a1x", "a1", "a", "root"}, "a1x"},
        {"a2", &Lookups::a2, false, {"a2", "a", "root"}, "a2"},
        {"b1, which has no Marker itself", &Lookups::b1, false, {"b", "root"}, "b"},
    };
    for (const Case& c : cases) {
        GameObject* from = this->*c.object;
        EXPECT_EQ(Labels(from->GetComponentsInParent<Marker>(c.includeInactive)), c.all) << c.from;
        EXPECT_EQ(LabelOf(from->GetComponentInParent<Marker>(c.includeInactive)), c.first) << c.from;
    }
    EXPECT_EQ(LabelOf(b1->GetComponentInParent<IProbe>()), "b1*");
    // The chain from a2 is a2, a, root. The Specials sit in the neighbouring branch of b, which a
    // parent search does not enter.
    EXPECT_EQ(LabelOf(a2->GetComponentInParent<IProbe>()), "none");
}

TEST_F(Lookups, OnEachDirectChildInChildOrder) {
    EXPECT_EQ(Labels(root->GetComponentsInDirectChildren<Marker>()), (Strings{"a", "b"}));
    EXPECT_EQ(Labels(a->GetComponentsInDirectChildren<Marker>(true)), (Strings{"a1", "a2"}));
    EXPECT_EQ(Labels(a->GetComponentsInDirectChildren<Marker>(false)), (Strings{"a2"}));
    // Counts the Special on b1 and not the one on b itself, as the starting object is left out.
    EXPECT_EQ(b->GetComponentsInDirectChildren<IProbe>().size(), 1u);
}

TEST_F(Lookups, SceneWideSearchesCoverActiveObjectsSurvivorsFirstDepthFirst) {
    struct NameCase {
        std::string name;
        GameObject* Lookups::*expected;  // none: not found
    };
    const NameCase byName[] = {
        {"a2", &Lookups::a2}, {"keeper", &Lookups::keeper}, {"other", &Lookups::other},
        {"a1", nullptr},      {"a1x", nullptr},             {"nobody", nullptr},
    };
    for (const NameCase& c : byName) {
        // The null member pointer has to be tested before `this->*` is applied, since applying a
        // null one is undefined behaviour.
        EXPECT_EQ(GameObject::Find(c.name), c.expected ? this->*c.expected : nullptr) << c.name;
    }
    EXPECT_EQ(GameObject::FindWithTag("Base"), keeper);
    // a2 comes before other because the whole tree under root is walked before the next root
    // object.
    EXPECT_EQ(Names(GameObject::FindGameObjectsWithTag("Base")), (Strings{"keeper", "a2", "other"}));
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nothing").empty());
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);

    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Marker>()), (Strings{"keeper", "root", "a", "a2", "b", "other"}));
    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Marker>(true)),
              (Strings{"keeper", "root", "a", "a1", "a1x", "a2", "b", "other"}));
    EXPECT_EQ(LabelOf(GameObject::FindObjectOfType<IProbe>()), "b*");
    EXPECT_EQ(GameObject::FindObjectsOfType<IProbe>().size(), 2u);

    // Only the flag of a1 was off, so setting it brings a1x back without touching a1x.
    a1->SetActive(true);
    EXPECT_EQ(GameObject::Find("a1x"), a1x) << "active again in the hierarchy";
}

TEST_F(Lookups, WalksCastEachComponentByItsOwnTypeAndLeaveOutOnesBeingDestroyed) {
    // A walk meets a type that is not a Marker (Special), the base type and a derived one, each more than once,
    // in one object and across objects.
    GameObject* c = GameObject::Create("c", &root->GetTransform());
    // Together c and c1 get six components: two Specials and four Markers, three of which are
    // SubMarkers. That gives the 4, 3 and 2 hits expected below.
    c->AddComponent<Special>("c*");
    c->AddComponent<SubMarker>("c sub");
    c->AddComponent<Marker>("c");
    GameObject* c1 = GameObject::Create("c1", &c->GetTransform());
    c1->AddComponent<SubMarker>("c1 sub");
    c1->AddComponent<Special>("c1*");
    c1->AddComponent<SubMarker>("c1 sub 2");
    EXPECT_EQ(Labels(c->GetComponentsInChildren<Marker>()), (Strings{"c sub", "c", "c1 sub", "c1 sub 2"}));
    EXPECT_EQ(c->GetComponentsInChildren<SubMarker>().size(), 3u);
    EXPECT_EQ(c->GetComponentsInChildren<IProbe>().size(), 2u);
    EXPECT_EQ(Labels(GameObject::FindObjectsOfType<Marker>()),
              (Strings{"keeper", "root", "a", "a2", "b", "c sub", "c", "c1 sub", "c1 sub 2", "other"}));

    // The front one is "c1 sub", which was added first, so "c1 sub 2" on the same object must
    // still be found and the SubMarkers drop from 3 to 2.
    Object::Destroy(c1->GetComponents<SubMarker>().front());
    EXPECT_EQ(Labels(c->GetComponentsInChildren<Marker>()), (Strings{"c sub", "c", "c1 sub 2"}));
    EXPECT_EQ(GameObject::FindObjectsOfType<SubMarker>().size(), 2u);
}
