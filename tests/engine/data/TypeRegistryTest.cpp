/*
 * Checks how the registry ties a type to its base when the two register in either order, and how
 * attributes attach to a type. Registration goes through static functions into state that the
 * tests share, so a test that registers a derived type first also registers its base before it
 * ends. Until then CheckBases throws, and the missing link shows in BaseIsMissing and in a lineage
 * that stops short.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Exceptions.h"

using engine::TypeRegistry;

namespace {

struct Marker {
    std::string text;
};

// Each test has its own family of types, so a base registered by one test cannot fill the gap that
// another one needs.
struct LateBase : engine::Behaviour {};
struct EarlyChild : LateBase {};
struct PlainRoot {
    virtual ~PlainRoot() = default;
};
struct PlainChild : PlainRoot {};
struct MarkedRoot {};
struct MarkedChild : MarkedRoot {};

// Turns the outcome of CheckBases into text: the exception's message, or an empty string when
// every base is found. An exception of another type passes through and fails the test.
std::string CheckMessage() {
    try {
        TypeRegistry::CheckBases();
    } catch (const engine::InvalidOperationException& e) {
        return e.what();
    }
    return {};
}

}  // namespace

TEST(TypeRegistry, EveryRegisteredTypeOfTheEngineHasItsBase) { EXPECT_EQ(CheckMessage(), ""); }

TEST(TypeRegistry, ABaseThatRegistersAfterItsDerivedTypeIsLinkedWhenItArrives) {
    // Registered at run time, in the order static initialisers may well take, healed before the test ends.
    TypeRegistry::Register<EarlyChild>("TestEarlyChild", "TestLateBase");
    TypeRegistry::RegisterClass<PlainChild, PlainRoot>();
    const engine::TypeInfo* child = TypeRegistry::Find("TestEarlyChild");
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->BaseIsMissing());
    EXPECT_EQ(TypeRegistry::Lineage("TestEarlyChild"), (std::vector<std::string>{"TestEarlyChild"}));
    const std::string message = CheckMessage();
    EXPECT_NE(message.find("the type 'TestEarlyChild' names the base 'TestLateBase', which is not registered"),
              std::string::npos)
        << message;
    // Registered by C++ type alone, so the message quotes the qualified type names; the search
    // starts at the end of the derived name.
    EXPECT_NE(message.find("PlainChild' names the base '(anonymous namespace)::PlainRoot'"), std::string::npos)
        << message;

    // The derived types are not registered again: the arrival of the base alone completes their
    // links.
    TypeRegistry::Register<LateBase>("TestLateBase", "Behaviour");
    TypeRegistry::RegisterClass<PlainRoot>();
    EXPECT_EQ(CheckMessage(), "");
    EXPECT_EQ(TypeRegistry::Lineage("TestEarlyChild"),
              (std::vector<std::string>{"TestEarlyChild", "TestLateBase", "Behaviour", "Component"}));
    const engine::TypeInfo* plain = TypeRegistry::Find(typeid(PlainChild));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(plain->Base(), nullptr);
    EXPECT_EQ(plain->Base()->type, typeid(PlainRoot));
    EXPECT_EQ(TypeRegistry::Find(plain->name), nullptr) << "a class registered by its C++ type alone has no document name";
    EXPECT_FALSE(plain->create) << "nor a factory";
}

TEST(TypeRegistry, AttributesBelongToTheirOwnTypeAndMayComeBeforeItsRegistration) {
    struct Unrelated {};
    TypeRegistry::SetAttribute<MarkedChild>(Marker{"child"});
    TypeRegistry::RegisterClass<MarkedChild, MarkedRoot>();
    TypeRegistry::RegisterClass<MarkedRoot>();
    const engine::TypeInfo* child = TypeRegistry::Find(typeid(MarkedChild));
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->Attribute<Marker>(), nullptr);
    EXPECT_EQ(child->Attribute<Marker>()->text, "child");
    EXPECT_EQ(child->Attribute<Unrelated>(), nullptr);
    ASSERT_NE(child->Base(), nullptr);
    EXPECT_EQ(child->Base()->Attribute<Marker>(), nullptr) << "a base does not see its derived type's attribute";

    TypeRegistry::SetAttribute<MarkedChild>(Marker{"replaced"});
    // The entry found before the second SetAttribute shows the new value, so it was changed in
    // place and the pointer still holds.
    EXPECT_EQ(child->Attribute<Marker>()->text, "replaced");
}
