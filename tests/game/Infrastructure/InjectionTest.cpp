#include <functional>
#include <map>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "game/GameScripts/Infrastructure/Services/ISaveable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"

namespace {

std::vector<std::string> calls;

struct AlphaService : IService {};
struct BetaService : IService {};
struct MissingService : IService {};

// Two levels, so that the modes' levels per object show: the base level calls in as "<id> base".
struct CountedBase : engine::Behaviour, IInjectable {
    explicit CountedBase(std::string id) : id(std::move(id)) {}
    std::string id;

private:
    INJECTION_ACCESS
    void Construct(BetaService* beta) {
        calls.push_back(id + " base");
        EXPECT_NE(beta, nullptr);
    }
};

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
struct InheritsPublic : PublicBase {};

// A registered class that declares no Construct: the private one of its base is not seen from it.
struct DeclaresNone : Base {};

// Classes that registered no level of their own.
struct UnregisteredDerived : Derived {};
struct UnregisteredPublic : PublicBase {};
struct UnregisteredCounted : Counted {
    using Counted::Counted;
};
struct TwoRegisteredBases : Base, PublicBase {};
// A registered class whose named base registered no level of its own, and a class below it that registered none.
struct BetweenTwo : Base {};
struct AboveAGap : BetweenTwo {
    INJECTION_ACCESS
private:
    void Construct(BetaService*) { calls.push_back("AboveAGap"); }
};
struct BelowAGap : AboveAGap {};

struct NeedsMissing : IInjectable {
private:
    INJECTION_ACCESS
    void Construct(AlphaService*, MissingService*) { calls.push_back("NeedsMissing"); }
};

}  // namespace

REGISTER_INJECTION(CountedBase, void)
REGISTER_INJECTION(Counted, CountedBase)
REGISTER_INJECTION(Base, void)
REGISTER_INJECTION(Derived, Base)
REGISTER_INJECTION(DeclaresNone, Base)
REGISTER_INJECTION(PublicBase, void)
REGISTER_INJECTION(InheritsPublic, PublicBase)
REGISTER_INJECTION(NeedsMissing, void)
REGISTER_INJECTION(AboveAGap, BetweenTwo)

class Injection : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        auto* object = engine::GameObject::Create("locator");
        locator = object->AddComponent<ServicesLocator>();
        locator->BecomeInstance();
        locator->RegisterService<AlphaService>(&alpha);
        locator->RegisterService<BetaService>(&beta);
    }

    ServicesLocator* locator = nullptr;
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
    ServicesInjector::Inject(root->GetComponent<Counted>(), InjectionMethod::Class);
    EXPECT_EQ(calls, (std::vector<std::string>{"r"})) << "a component in class mode injects itself";
    calls.clear();
    ServicesInjector::Inject(root->GetComponent<Counted>(), InjectionMethod::ClassHierarchy);
    EXPECT_EQ(calls, (std::vector<std::string>{"r", "r base"})) << "and every level in class-hierarchy mode";
}

TEST_F(Injection, ClassHierarchyCallsTheDerivedLevelFirstAndClassModeOnlyItsOwn) {
    Derived derived;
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

TEST_F(Injection, AClassWithoutAConstructOrALevelOfItsOwnGetsItsBasesLevelsOnlyInHierarchyModes) {
    DeclaresNone declaresNone;
    UnregisteredDerived derived;
    UnregisteredPublic inheritsPublic;
    AboveAGap aboveAGap;
    BelowAGap belowAGap;
    auto* holder = engine::GameObject::Create("holder");
    holder->AddComponent<UnregisteredCounted>("u");
    struct Case {
        const char* what;
        std::function<void()> inject;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"registered, class hierarchy", [&] { ServicesInjector::Inject(&declaresNone, InjectionMethod::ClassHierarchy); },
         {"Base"}},
        {"registered, class", [&] { ServicesInjector::Inject(&declaresNone, InjectionMethod::Class); }, {}},
        {"class hierarchy, private levels", [&] { ServicesInjector::Inject(&derived, InjectionMethod::ClassHierarchy); },
         {"Derived", "Base"}},
        {"class, private levels", [&] { ServicesInjector::Inject(&derived, InjectionMethod::Class); }, {}},
        {"class, public level", [&] { ServicesInjector::Inject(&inheritsPublic, InjectionMethod::Class); }, {"PublicBase"}},
        {"class hierarchy, public level",
         [&] { ServicesInjector::Inject(&inheritsPublic, InjectionMethod::ClassHierarchy); }, {"PublicBase"}},
        {"object hierarchy, a behaviour", [&] { ServicesInjector::Inject(holder, InjectionMethod::ObjectHierarchy); },
         {"u", "u base"}},
        {"object, a behaviour", [&] { ServicesInjector::Inject(holder, InjectionMethod::Object); }, {}},
        {"class hierarchy, over a base without a level",
         [&] { ServicesInjector::Inject(&aboveAGap, InjectionMethod::ClassHierarchy); }, {"AboveAGap", "Base"}},
        {"class hierarchy, unregistered, over a base without a level",
         [&] { ServicesInjector::Inject(&belowAGap, InjectionMethod::ClassHierarchy); }, {"AboveAGap", "Base"}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.inject();
        EXPECT_EQ(calls, c.expected) << c.what;
    }

    TwoRegisteredBases both;
    try {
        ServicesInjector::Inject(static_cast<IInjectable*>(static_cast<Base*>(&both)), InjectionMethod::ClassHierarchy);
        ADD_FAILURE() << "two unrelated registered bases must raise";
    } catch (const engine::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("TwoRegisteredBases"), std::string::npos) << message;
        const bool baseNamed = message.find("::Base,") != std::string::npos || message.find("::Base)") != std::string::npos;
        EXPECT_TRUE(baseNamed) << message;
        EXPECT_NE(message.find("::PublicBase"), std::string::npos) << message;
    }
}

TEST_F(Injection, ErrorsForBadModesAndMissingServices) {
    Derived derived;
    try {
        ServicesInjector::Inject(&derived, static_cast<InjectionMethod>(6));
        ADD_FAILURE() << "mode 6 must raise";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "injectionMethod");
        EXPECT_EQ(e.ActualValue(), "6");
    }
    ServicesInjector::Inject(&derived, InjectionMethod::Object);
    EXPECT_TRUE(calls.empty()) << "object modes do nothing with a plain object";

    NeedsMissing needs;
    EXPECT_THROW(ServicesInjector::Inject(&needs, InjectionMethod::Class), engine::KeyNotFoundException);
    EXPECT_TRUE(calls.empty());
    EXPECT_THROW(locator->RegisterService<AlphaService>(&alpha), engine::DuplicateKeyException);
}

namespace {

struct Saver : IService, ISaveable {
    explicit Saver(std::string id, bool fail = false) : id(std::move(id)), fail(fail) {}
    std::string id;
    bool fail;
    void Load() override { calls.push_back("load " + id); }
    void Save() override {
        if (fail) throw engine::InvalidOperationException("save failed");
        calls.push_back("save " + id);
    }
};

}  // namespace

TEST_F(Injection, SavingAsksEverySaveableInOrderAndTheProgressLast) {
    // The registry's progress manager is recognised by its interface; with none registered the order is plain.
    struct First : Saver { First() : Saver("first") {} };
    struct Broken : Saver { Broken() : Saver("broken", true) {} };
    struct Last : Saver { Last() : Saver("last") {} };
    First first;
    Broken broken;
    Last last;
    locator->RegisterService<First>(&first);
    locator->RegisterService<Broken>(&broken);
    locator->RegisterService<Last>(&last);
    locator->LoadAllServicesData();
    EXPECT_EQ(calls, (std::vector<std::string>{"load first", "load broken", "load last"}));
    calls.clear();
    locator->SaveAllServicesData();
    EXPECT_EQ(calls, (std::vector<std::string>{"save first", "save last"})) << "one failure does not end the pass";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save failed"));
}
