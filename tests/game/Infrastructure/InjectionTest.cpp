/*
 * Checks how services reach the Construct methods of objects, and how the locator loads and saves
 * its services. The sample classes write their names into one shared list when Construct runs, so
 * a test reads from it both which levels were called and in what order. The injector finds a
 * class's Construct through its registry entry, follows the registered bases in the hierarchy
 * modes, and takes the arguments from the locator that the fixture sets up. A test that injects
 * several times has to clear the list in between.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"

namespace {

// Shared by all the sample classes and outlives a single test, so the fixture empties it before
// each one.
std::vector<std::string> calls;

// Services are looked up by type, so empty structs are enough to tell them apart.
struct AlphaService : IService {};
struct BetaService : IService {};
// Not registered with the locator in any test, so asking for it fails.
struct MissingService : IService {};

// Two levels, so that the modes' levels per object show: the base level calls in as "<id> base".
struct CountedBase : engine::Behaviour, IInjectable {
    explicit CountedBase(std::string id) : id(std::move(id)) {}
    std::string id;

private:
    // Construct is private here, so the class has to open it to the injection itself. PublicBase
    // does without this because its Construct is public.
    INJECTION_ACCESS
    void Construct(BetaService* beta) {
        calls.push_back(id + " base");
        EXPECT_NE(beta, nullptr);
    }
};

// Asks for a different service than its base, so each level must have its own arguments resolved.
struct Counted : CountedBase {
    using CountedBase::CountedBase;

private:
    INJECTION_ACCESS
    void Construct(AlphaService* alpha) {
        calls.push_back(id);
        EXPECT_NE(alpha, nullptr);
    }
};

struct Base : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(AlphaService*) { calls.push_back("Base"); }
};

struct Derived : Base {
private:
    INJECTION_ACCESS
    void Construct(BetaService*, AlphaService*) { calls.push_back("Derived"); }
};

struct PublicBase : IInjectable {
    void Construct(AlphaService*) { calls.push_back("PublicBase"); }
};
// Has no Construct of its own, but the public one is visible through it; class mode therefore runs
// it, and hierarchy mode must not run it twice.
struct InheritsPublic : PublicBase {};

// A registered class that declares no Construct: the private one of its base is not seen from it.
struct DeclaresNone : Base {};

// A class between two with a Construct, registered without one of its own.
struct BetweenTwo : Base {};
// The chain passes through BetweenTwo, which adds no call, so the result goes from AboveAGap
// straight to Base.
struct AboveAGap : BetweenTwo {
    INJECTION_ACCESS
private:
    void Construct(BetaService*) { calls.push_back("AboveAGap"); }
};

// The first argument can be found and the second cannot, which shows that Construct is not entered
// with part of its arguments.
struct NeedsMissing : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(AlphaService*, MissingService*) { calls.push_back("NeedsMissing"); }
};

// Classes the registry does not hold.
struct Unregistered : Derived {};
// Sits on an object beside a registered component, to show how far an object mode gets before the
// error.
struct UnregisteredCounted : Counted {
    using Counted::Counted;
};

// A behaviour service, and two classes that take a service the other way from how it is kept.
struct BehaviourService : engine::Behaviour, IService {};
struct TakesABehaviourAsAPointer : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(AlphaService*, BehaviourService*) { calls.push_back("pointer"); }
};
struct TakesAPlainServiceAsARef : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(engine::Ref<AlphaService>) { calls.push_back("ref"); }
};
struct TakesBothRight : IInjectable {
    // Kept after injection so the test can watch the reference turn empty when the behaviour is
    // destroyed.
    engine::Ref<BehaviourService> behaviour;

private:
    INJECTION_ACCESS
    void Construct(AlphaService*, engine::Ref<BehaviourService> service) {
        calls.push_back("right");
        behaviour = service;
    }
};

// Registered at run time by the test of a missing base, so the rest of the registry stays sound.
struct Orphan : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(AlphaService*) { calls.push_back("Orphan"); }
};
struct LateParent : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(BetaService*) { calls.push_back("LateParent"); }
};
// Inherits IInjectable twice, once through each parent, and only the parent named at registration
// belongs to its chain.
struct OrphanChild : Orphan, LateParent {};

}  // namespace

// The second argument names the next class up the chain, and void ends it. Hierarchy modes follow
// these entries and not the C++ bases, so a wrong base here changes which levels get called.
REGISTER_INJECTION(CountedBase, void)
REGISTER_INJECTION(Counted, CountedBase)
REGISTER_INJECTION(Base, void)
REGISTER_INJECTION(Derived, Base)
REGISTER_INJECTION(DeclaresNone, Base)
REGISTER_INJECTION(PublicBase, void)
REGISTER_INJECTION(InheritsPublic, PublicBase)
REGISTER_INJECTION(NeedsMissing, void)
REGISTER_INJECTION(BetweenTwo, Base)
REGISTER_INJECTION(AboveAGap, BetweenTwo)
REGISTER_INJECTION(BehaviourService, void)
REGISTER_INJECTION(TakesABehaviourAsAPointer, void)
REGISTER_INJECTION(TakesAPlainServiceAsARef, void)
REGISTER_INJECTION(TakesBothRight, void)

class Injection : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        // The injector is called without a locator, so this one must become the current instance
        // before a test injects.
        locator->BecomeInstance();
        locator->RegisterService<AlphaService>(&alpha);
        locator->RegisterService<BetaService>(&beta);
    }

    ServicesLocator* locator = nullptr;
    // The locator is given the addresses of these members, which live until the fixture itself is
    // destroyed, after TearDown.
    AlphaService alpha;
    BetaService beta;
};

TEST_F(Injection, ModesReachTheirPartOfTheHierarchy) {
    // root (r) > a (a1, a2) > deep (d, inactive) ; root > b (b1, inactive object)
    auto* root = engine::GameObject::Create("root");
    root->AddComponent<Counted>("r");
    auto* a = engine::GameObject::Create("a", &root->GetTransform());
    a->AddComponent<Counted>("a1");
    a->AddComponent<Counted>("a2");
    auto* deep = engine::GameObject::Create("deep", &a->GetTransform());
    deep->AddComponent<Counted>("d");
    deep->SetActive(false);
    auto* b = engine::GameObject::Create("b", &root->GetTransform());
    b->AddComponent<Counted>("b1");
    b->SetActive(false);

    struct Case {
        InjectionMethod mode;
        std::vector<std::string> expected;
    };
    // Class modes do nothing with a game object. Object mode calls each component's own level,
    // parents before children, and goes into inactive objects too. The top-hierarchy mode skips
    // the root and takes the first component of each direct child with its base levels, so a2 and
    // d are left out.
    const std::vector<Case> cases = {
        {InjectionMethod::None, {}},
        {InjectionMethod::Class, {}},
        {InjectionMethod::ClassHierarchy, {}},
        {InjectionMethod::Object, {"r", "a1", "a2", "d", "b1"}},
        {InjectionMethod::ObjectTopHierarchyOnly, {"a1", "a1 base", "b1", "b1 base"}},
        {InjectionMethod::ObjectHierarchy,
         {"r", "r base", "a1", "a1 base", "a2", "a2 base", "d", "d base", "b1", "b1 base"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        ServicesInjector::Inject(root, c.mode);
        EXPECT_EQ(calls, c.expected) << static_cast<int>(c.mode);
    }
    calls.clear();
    // The same mode that ignored the game object works here, because the target is the component
    // itself.
    ServicesInjector::Inject(root->GetComponent<Counted>(), InjectionMethod::Class);
    EXPECT_EQ(calls, (std::vector<std::string>{"r"})) << "a component in class mode injects itself";
    calls.clear();
    ServicesInjector::Inject(root->GetComponent<Counted>(), InjectionMethod::ClassHierarchy);
    EXPECT_EQ(calls, (std::vector<std::string>{"r", "r base"})) << "and every level in class-hierarchy mode";
}

TEST_F(Injection, ClassHierarchyCallsTheDerivedLevelFirstAndClassModeOnlyItsOwn) {
    Derived derived;
    // The order is from the derived class up to its base, the reverse of C++ construction, so a
    // derived Construct cannot count on its base having been injected.
    ServicesInjector::Inject(&derived, InjectionMethod::ClassHierarchy);
    EXPECT_EQ(calls, (std::vector<std::string>{"Derived", "Base"}));
    calls.clear();
    ServicesInjector::Inject(&derived, InjectionMethod::Class);
    EXPECT_EQ(calls, (std::vector<std::string>{"Derived"}));
    calls.clear();
    ServicesInjector::Inject(&derived, InjectionMethod::Class);
    EXPECT_EQ(calls.size(), 1u) << "injection may be repeated";

    calls.clear();
    InheritsPublic inherits;
    ServicesInjector::Inject(&inherits, InjectionMethod::Class);
    EXPECT_EQ(calls, (std::vector<std::string>{"PublicBase"})) << "a public Construct is seen from the derived class";
}

TEST_F(Injection, AClassWithoutAConstructOfItsOwnGetsItsBasesLevelsOnlyInHierarchyModes) {
    DeclaresNone declaresNone;
    InheritsPublic inheritsPublic;
    AboveAGap aboveAGap;
    struct Case {
        const char* what;
        std::function<void()> inject;
        std::vector<std::string> expected;
    };
    // DeclaresNone and InheritsPublic differ only in the access of the inherited Construct, and
    // that decides whether class mode finds anything. In hierarchy mode both end with one call,
    // made at the base's level.
    const Case cases[] = {
        {"class hierarchy", [&] { ServicesInjector::Inject(&declaresNone, InjectionMethod::ClassHierarchy); }, {"Base"}},
        {"class, a private Construct of the base", [&] { ServicesInjector::Inject(&declaresNone, InjectionMethod::Class); },
         {}},
        {"class, a public Construct of the base",
         [&] { ServicesInjector::Inject(&inheritsPublic, InjectionMethod::Class); }, {"PublicBase"}},
        {"class hierarchy, a public Construct runs once, at its own level",
         [&] { ServicesInjector::Inject(&inheritsPublic, InjectionMethod::ClassHierarchy); }, {"PublicBase"}},
        {"class hierarchy, over a class without a Construct",
         [&] { ServicesInjector::Inject(&aboveAGap, InjectionMethod::ClassHierarchy); }, {"AboveAGap", "Base"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.inject();
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(Injection, AnUnregisteredClassRaisesTheErrorNamingItAndInjectsNothing) {
    Unregistered plain;
    auto* holder = engine::GameObject::Create("holder");
    holder->AddComponent<Counted>("registered");
    holder->AddComponent<UnregisteredCounted>("unregistered");
    struct Case {
        const char* what;
        std::function<void()> inject;
        const char* named;
        std::vector<std::string> before;  // what was injected before the error
    };
    // Unregistered derives from the registered Derived, yet nothing falls back to that entry. In
    // the object case the components go in order, so both levels of the first have run when the
    // second raises; injection does not undo earlier calls.
    const Case cases[] = {
        {"class", [&] { ServicesInjector::Inject(&plain, InjectionMethod::Class); }, "Unregistered", {}},
        {"class hierarchy", [&] { ServicesInjector::Inject(&plain, InjectionMethod::ClassHierarchy); }, "Unregistered",
         {}},
        {"object hierarchy", [&] { ServicesInjector::Inject(holder, InjectionMethod::ObjectHierarchy); },
         "UnregisteredCounted", {"registered", "registered base"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        try {
            c.inject();
            ADD_FAILURE() << c.what << ": an unregistered class must raise";
        } catch (const engine::InvalidOperationException& e) {
            // The leading colons and the trailing words pin the whole class name, so a longer name
            // that merely starts or ends the same way does not match.
            EXPECT_NE(std::string(e.what()).find(std::string("::") + c.named + " is not registered"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(calls, c.before) << c.what;
    }
}

TEST_F(Injection, ABaseWithoutAnEntryIsNamedAtTheCheckAndByInjectionUntilItRegisters) {
    // Registered here and not with the macro, because a missing base at start-up would make the
    // check of the whole registry fail.
    InjectionAccess::Register<Orphan, void>();
    InjectionAccess::Register<OrphanChild, LateParent>();
    OrphanChild child;
    // The child holds two IInjectable parts, so a direct conversion would be ambiguous. Going
    // through Orphan picks one, and the injector still has to find the child's own entry from it.
    IInjectable& asInjectable = static_cast<Orphan&>(child);
    try {
        engine::TypeRegistry::CheckBases();
        ADD_FAILURE() << "a base without an entry must be named";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("'(anonymous namespace)::OrphanChild' names the base '(anonymous namespace)::LateParent',"
                               " which is not registered"),
                  std::string::npos)
            << message;
    }
    // The chain is incomplete until LateParent registers, so injection must raise and not quietly
    // stop at the child's own level.
    EXPECT_THROW(ServicesInjector::Inject(&asInjectable, InjectionMethod::ClassHierarchy),
                 engine::InvalidOperationException);
    EXPECT_TRUE(calls.empty()) << "the class's own level is not its whole chain";

    // Completes the chain for the second half, and leaves the registry whole for later tests in
    // the same process.
    InjectionAccess::Register<LateParent, void>();
    EXPECT_NO_THROW(engine::TypeRegistry::CheckBases());
    ServicesInjector::Inject(&asInjectable, InjectionMethod::ClassHierarchy);
    // Orphan is a C++ base with a Construct and an entry, but the child was registered under
    // LateParent, so it is not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"LateParent"})) << "the chain follows the registered base only";
}

// Runs without the fixture, since the registry is filled by the registrations and needs no scene
// or locator.
TEST(TypeRegistry, EveryRegisteredTypeOfTheGameHasItsBase) { EXPECT_NO_THROW(engine::TypeRegistry::CheckBases()); }

TEST_F(Injection, ErrorsForBadModesAndMissingServices) {
    Derived derived;
    try {
        // The cast produces a value that is no valid mode; the error must carry the parameter's
        // name and the number as text.
        ServicesInjector::Inject(&derived, static_cast<InjectionMethod>(6));
        ADD_FAILURE() << "mode 6 must raise";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "injectionMethod");
        EXPECT_EQ(e.ActualValue(), "6");
    }
    ServicesInjector::Inject(&derived, InjectionMethod::Object);
    EXPECT_TRUE(calls.empty()) << "object modes do nothing with a plain object";

    NeedsMissing needs;
    // The failed lookup comes before the call, so the list stays empty.
    EXPECT_THROW(ServicesInjector::Inject(&needs, InjectionMethod::Class), engine::KeyNotFoundException);
    EXPECT_TRUE(calls.empty());
    // The type is the key, so a second registration fails even with the same pointer.
    EXPECT_THROW(locator->RegisterService<AlphaService>(&alpha), engine::DuplicateKeyException);
}

TEST_F(Injection, BehaviourServicesAreTakenAsRefsAndTheLocatorsOwnAsPointers) {
    auto* service = engine::GameObject::Create("service")->AddComponent<BehaviourService>();
    locator->RegisterService<BehaviourService>(service);
    TakesABehaviourAsAPointer pointer;
    TakesAPlainServiceAsARef ref;
    struct Case {
        IInjectable* object;
        const char* message;
    };
    // The form of the parameter must match how the service is kept: a behaviour can be destroyed
    // while others hold it and is taken as a Ref, a plain service as a pointer. The message names
    // both the class and the service, so the wrong signature can be found.
    const Case cases[] = {
        {&pointer, "TakesABehaviourAsAPointer takes (anonymous namespace)::BehaviourService as a pointer"},
        {&ref, "TakesAPlainServiceAsARef takes (anonymous namespace)::AlphaService as a Ref"},
    };
    for (const Case& c : cases) {
        try {
            ServicesInjector::Inject(c.object, InjectionMethod::Class);
            ADD_FAILURE() << c.message;
        } catch (const engine::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(calls.empty());

    TakesBothRight right;
    ServicesInjector::Inject(&right, InjectionMethod::Class);
    EXPECT_EQ(calls, (std::vector<std::string>{"right"}));
    EXPECT_EQ(right.behaviour.Get(), service);
    engine::Object::Destroy(&service->GetGameObject());
    // The reference is checked after a frame has run, so that the destruction has taken effect.
    Frames(1);
    EXPECT_FALSE(right.behaviour) << "the service reads none once its behaviour is gone";
}

namespace {

struct Saver : IService, ISaveable {
    explicit Saver(std::string id, bool fail = false) : id(std::move(id)), fail(fail) {}
    std::string id;
    bool fail;
    void Load() override { calls.push_back("load " + id); }
    // The failing case throws before it records anything, so a broken save leaves no entry in the
    // list.
    void Save() override {
        if (fail) throw engine::InvalidOperationException("save failed");
        calls.push_back("save " + id);
    }
};

}  // namespace

TEST_F(Injection, SavingAsksEverySaveableInOrderAndTheRecordsWriterLast) {
    // The locator keeps one service per type, so four savers need four types of their own.
    struct Writer : Saver {
        Writer() : Saver("writer") {}
        // Moves the writer to the round that follows the others, so the record is written after
        // they have saved their part.
        SaveRound SaveOrder() const override { return SaveRound::WritesRecord; }
    };
    struct First : Saver { First() : Saver("first") {} };
    struct Broken : Saver { Broken() : Saver("broken", true) {} };
    struct Last : Saver { Last() : Saver("last") {} };
    Writer writer;
    First first;
    Broken broken;
    Last last;
    // Registered first on purpose for the check: loading keeps this order, while saving puts the
    // writer last, so its place must come from SaveOrder.
    locator->RegisterService<Writer>(&writer);
    locator->RegisterService<First>(&first);
    locator->RegisterService<Broken>(&broken);
    locator->RegisterService<Last>(&last);
    locator->LoadAllServicesData();
    EXPECT_EQ(calls, (std::vector<std::string>{"load writer", "load first", "load broken", "load last"}));
    calls.clear();
    locator->SaveAllServicesData();
    EXPECT_EQ(calls, (std::vector<std::string>{"save first", "save last", "save writer"}))
        << "one failure does not end the pass";
    // The exception is caught inside the pass and must still show up in the log with its message.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save failed"));
}
