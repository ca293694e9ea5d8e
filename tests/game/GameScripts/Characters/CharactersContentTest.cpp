/*
 * Loads the real content and checks that the characters config, the templates it links to and the
 * wiring inside them agree with each other. SetUp installs the manifest and finds the config by
 * label; the tests then follow links from config entry to template, or find a template by its
 * document path where the config has no entry for it. Most checks read the templates themselves
 * without running them. The last test clones a guard and the spy and steps frames to see
 * detection, tinting and navigation work together.
 */
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "EngineFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/data/Cloning.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Configs/FighterConfig.h"
#include "game/GameScripts/Characters/Configs/GuardConfig.h"
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"
#include "game/GameScripts/Characters/Core/Guard.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterControllerMovement.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Modules/CharacterNavMeshAgentMovement.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"
#include "game/GameScripts/Characters/Views/ViewField.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Common/ObjectShower.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Quests/QuestTargetIconHandler.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"

namespace {

// The order matters: the values are used as indices into the tuning table and the array of role
// names in the tests below.
enum class Role { Citizen, Runner, Fighter, Guard };

// One row of the expected cast. The position of a row sets the reward the kind must pay, so
// inserting one shifts the expectations of those after it.
struct Kind {
    CharacterId id;
    Role role;
};

// In quest order: kind i pays Bills 10 + 5i and Experience 20 + 20i.
const Kind Recruitable[] = {
    {CharacterId::Student, Role::Citizen},   {CharacterId::Girl, Role::Runner},
    {CharacterId::Janitor, Role::Citizen},   {CharacterId::Boxer, Role::Fighter},
    {CharacterId::SoldierDesert, Role::Guard}, {CharacterId::AlienDude, Role::Runner},
    {CharacterId::Cowboy, Role::Fighter},    {CharacterId::Villager, Role::Citizen},
    {CharacterId::BeachWoman, Role::Citizen}, {CharacterId::Swimmer, Role::Runner},
    {CharacterId::SkaterBoy, Role::Runner},  {CharacterId::Policeman, Role::Guard},
    {CharacterId::SharkMan, Role::Fighter},
};

// A currency missing from the price counts as 0, so a forgotten reward shows up as a wrong amount
// in the comparison.
std::uint64_t Amount(const Price& price, CurrencyId id) {
    const Currency* c = nullptr;
    return price.TryGet(id, c) ? c->Amount() : 0;
}

}  // namespace

class CharactersContentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The manifest must be in place before the first load, since labels and GUIDs are looked
        // up through the catalogue.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto handle = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
        handle.WaitForCompletion();
        // The label can cover other kinds of object too, so the config is picked out by its type
        // and the rest are passed over.
        for (engine::Object* o : handle.Results()) {
            if (auto* c = dynamic_cast<CharactersConfig*>(o)) config = c;
        }
        ASSERT_NE(config, nullptr) << "CharactersConfig is labelled \"configs\"";
    }

    // Loads by GUID and blocks until done. The result is the shared template itself, not a clone,
    // so tests should only read it.
    engine::GameObject* Template(const AssetRef& ref) {
        auto handle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(ref.AssetGUID);
        handle.WaitForCompletion();
        return handle.Result();
    }
    // Finds a template through the manifest by its document path, which also works for characters
    // with no config entry, such as the quest givers. Gives null when no document matches.
    engine::GameObject* TemplateOf(const std::string& kind) {
        for (const auto& a : engine::Catalogue::GetManifest().Assets()) {
            if (a.document == "templates/characters/" + kind + ".json") return Template(AssetRef(a.guid));
        }
        return nullptr;
    }
    // Lists registered type names in component order. The transform is skipped, and a component
    // whose type is not registered is left out.
    static std::vector<std::string> ComponentTypes(const engine::GameObject& o) {
        std::vector<std::string> types;
        for (const auto& c : o.Components()) {
            if (c.get() == &o.GetTransform()) continue;
            if (const auto* info = engine::TypeRegistry::Of(*c)) types.push_back(info->name);
        }
        return types;
    }
    // Searches direct children only; a deeper object needs one call for each level, as the guard's
    // field sprite does below.
    static engine::GameObject* Child(engine::GameObject& o, const std::string& name) {
        for (engine::Transform* t : o.GetTransform().Children()) {
            if (t->GetGameObject().Name() == name) return &t->GetGameObject();
        }
        return nullptr;
    }

    CharactersConfig* config = nullptr;
};

TEST_F(CharactersContentTest, EachRecruitableKindHasItsRolesConfigAndATemplate) {
    for (std::size_t i = 0; i < std::size(Recruitable); ++i) {
        const Kind& kind = Recruitable[i];
        SCOPED_TRACE(ToString(kind.id));
        EnemyConfig* enemy = config->GetConfig<EnemyConfig>(kind.id);
        ASSERT_NE(enemy, nullptr);
        // typeid compares the exact class, so a guard stored as a plain CitizenConfig fails here
        // although a cast to the base would succeed.
        const std::type_info& expected = kind.role == Role::Citizen  ? typeid(CitizenConfig)
                                         : kind.role == Role::Runner ? typeid(RunnerConfig)
                                         : kind.role == Role::Fighter ? typeid(FighterConfig)
                                                                      : typeid(GuardConfig);
        EXPECT_EQ(typeid(*enemy), expected);
        // The first kind, Student, pays 10 and 20; the last, SharkMan at index 12, pays 10 + 60 =
        // 70 and 20 + 240 = 260.
        EXPECT_EQ(Amount(enemy->Reward, CurrencyId::Bills), 10 + 5 * i);
        EXPECT_EQ(Amount(enemy->Reward, CurrencyId::Experience), 20 + 20 * i);
        // Exactly two currencies, so an extra one is caught even though the amounts above would
        // still match.
        EXPECT_EQ(enemy->Reward.Currencies.size(), 2u);
        ASSERT_TRUE(enemy->Icon) << "an icon sprite";

        struct Values {
            float move, delayMin, delayMax, weight, recruiting;
        };
        // One row per Role in the order of that enum, with columns in the order of the fields of
        // Values. The Fighter row, for example, expects speed 1.5, delays of 2 to 5, weight 1.5
        // and recruiting 2.
        const Values values[] = {{1.5f, 2, 5, 1, 1}, {1.8f, 1.5f, 4, 1, 1.5f}, {1.5f, 2, 5, 1.5f, 2}, {1.2f, 3, 6, 1.5f, 2.5f}};
        const Values& v = values[static_cast<int>(kind.role)];
        // A static cast does no check at run time; it relies on the config of every role deriving
        // from CitizenConfig.
        auto* citizen = static_cast<CitizenConfig*>(enemy);
        EXPECT_EQ(citizen->MoveSpeed, v.move);
        EXPECT_EQ(citizen->DelayBetweenMovement, engine::Vector2(v.delayMin, v.delayMax));
        EXPECT_EQ(citizen->Weight, v.weight);
        EXPECT_EQ(citizen->RecruitingDuration, v.recruiting);
        if (auto* runner = dynamic_cast<RunnerConfig*>(enemy)) {
            EXPECT_EQ(runner->RunAwaySpeed, 4);
            EXPECT_EQ(runner->RelaxDelay, 2);
        }
        if (auto* fighter = dynamic_cast<FighterConfig*>(enemy)) {
            EXPECT_EQ(fighter->ChaseSpeed, 3.5f);
            // Ties damage and interval together: whatever their values, 100 health must last 10.
            EXPECT_EQ(fighter->GetTimeToKill(100), 10);
        }
        if (auto* guard = dynamic_cast<GuardConfig*>(enemy)) {
            EXPECT_EQ(guard->ArrestingDuration, 3);
        }

        engine::GameObject* root = Template(enemy->Template);
        ASSERT_NE(root, nullptr);
        auto* npc = root->GetComponent<NPC>();
        ASSERT_NE(npc, nullptr);
        // The id is stored in both the config key and the template, so a link to another kind's
        // template is caught here.
        EXPECT_EQ(npc->Id(), kind.id);
        EXPECT_EQ(npc->View()->RunAtSpeed(), 3);
        EXPECT_NE(root->GetComponent<engine::CapsuleCollider>(), nullptr) << "a body for walking by navigation";
        engine::GameObject* field = Child(*root, "ViewField");
        // Checked both ways: a guard must have the field, and the other roles must not.
        EXPECT_EQ(field != nullptr, kind.role == Role::Guard);
        if (field) {
            auto* area = field->GetComponent<CharacterDetectionArea>();
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->AllowedCharacters(), std::vector<CharacterId>{CharacterId::Spy});
            auto* guard = root->GetComponent<Guard>();
            ASSERT_NE(guard, nullptr) << "a guard watches with its field";
            // The guard's reference must point to the area on its own ViewField child, not merely
            // to some area.
            EXPECT_EQ(guard->DetectionArea(), area);
            EXPECT_EQ(area->Radius(), 3);
            EXPECT_EQ(field->GetComponent<ViewField>()->DetectionColor(), engine::Color(1, 0.25f, 0.2f, 0.6f));
        }
        QuestTargetIconHandler* quest = npc->View()->QuestTargetIconHandler();
        ASSERT_NE(quest, nullptr) << "the view knows the quest icon";
        ASSERT_NE(quest->QuestIcon(), nullptr);
        EXPECT_GT(quest->QuestIcon()->GetTransform().Position().y, 2.5f) << "above the head and its bars";
    }
    // 13 recruitable kinds and the spy make 14. All of them were looked up by id, so a higher
    // count means an entry this table does not know.
    EXPECT_EQ(config->Configs().Count(), std::size(Recruitable) + 1) << "the recruitable kinds and the spy";
    // Citizens and runners weigh 1, fighters and guards 1.5, which leaves 1 as the lowest.
    EXPECT_EQ(config->GetLowestCharacterWeight(), 1);
    EXPECT_EQ(config->RecruitingDefaultRecoveryDuration, 1);
    EXPECT_EQ(config->ArrestingDefaultRecoveryDuration, 1);
}

TEST_F(CharactersContentTest, EachKindHasAColourOfItsOwnFarFromThoseOfOtherRoles) {
    // The people whose colour the player tells apart: every recruitable kind, the quest givers and the spy.
    struct Person {
        std::string kind;
        std::string role;
        engine::Color colour;
    };
    // Filled in two passes: names and roles first, then the colour read from each template. A
    // failed load stops the test before any colours are compared.
    std::vector<Person> people;
    const char* roles[] = {"citizen", "runner", "fighter", "guard"};
    for (const Kind& kind : Recruitable) people.push_back({ToString(kind.id), roles[static_cast<int>(kind.role)], {}});
    people.push_back({"Diplomat", "quest giver", {}});
    people.push_back({"Manipulator", "quest giver", {}});
    people.push_back({"Spy", "spy", {}});
    for (Person& person : people) {
        engine::GameObject* root = TemplateOf(person.kind);
        ASSERT_NE(root, nullptr) << person.kind;
        engine::GameObject* model = Child(*root, "Model");
        ASSERT_NE(model, nullptr) << person.kind;
        // The colour comes from the shared material of the renderer on the Model child, so every
        // clone of the template starts with it.
        const auto* body = model->GetComponent<engine::Renderer>();
        ASSERT_TRUE(body && body->SharedMaterial()) << person.kind;
        person.colour = body->SharedMaterial()->GetColor();
    }
    // Straight-line distance in RGB, alpha left out. A difference of 0.2 in two channels gives
    // about 0.28 and is too close for the 0.3 limit; 0.2 in all three gives about 0.35 and passes.
    auto distance = [](const engine::Color& a, const engine::Color& b) {
        return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
    };
    for (std::size_t i = 0; i < people.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a person with itself.
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const Person &a = people[i], &b = people[j];
            EXPECT_NE(a.colour, b.colour) << a.kind << " and " << b.kind;
            // People of one role may have similar colours as long as they are not equal. The two
            // quest givers share a role, so the distance rule does not apply between them.
            if (a.role != b.role) {
                EXPECT_GE(distance(a.colour, b.colour), 0.3f) << a.kind << " (" << a.role << ") and " << b.kind << " ("
                                                              << b.role << ") look alike";
            }
        }
    }
}

TEST_F(CharactersContentTest, TheSpyIsWiredAsItsModulesExpect) {
    PlayerConfig* player = config->GetConfig<PlayerConfig>(CharacterId::Spy);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CamouflageInitialDuration, 30);
    EXPECT_EQ(player->CamouflageInitialRecovery, 90);
    EXPECT_EQ(player->CamouflageDisguiseStrengthMultiplier, 5);
    engine::GameObject* root = Template(player->Template);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Spy");
    // Compares the whole list in order, so a component that is added, removed or moved in the
    // template fails here and the list has to be updated with it.
    EXPECT_EQ(ComponentTypes(*root),
              (std::vector<std::string>{"Spy", "CharacterController", "CharacterControllerMovement", "NavMeshAgent",
                                        "CharacterNavMeshAgentMovement", "CharacterView", "CharacterArrestMaker",
                                        "CharacterRecruiter", "Backpack", "Gang", "CharacterHealth",
                                        "PlayerArrestHandler", "CharacterCamouflage"}));
    auto* spy = root->GetComponent<Spy>();
    EXPECT_EQ(spy->Id(), CharacterId::Spy);
    ASSERT_NE(spy->Recruiter(), nullptr);
    // The recruiter sits on the root but detects through the area on the RecruitArea child, whose
    // radius and allowed kinds are checked further down.
    EXPECT_EQ(spy->Recruiter()->DetectionArea(), Child(*root, "RecruitArea")->GetComponent<CharacterDetectionArea>());
    EXPECT_EQ(spy->Backpack(), root->GetComponent<Backpack>());
    ASSERT_EQ(spy->Gang(), root->GetComponent<Gang>());
    EXPECT_EQ(spy->Gang()->GetLocalPositionByIndex(1), engine::Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(spy->CharacterControllerMovement()->Speed(), 5);
    EXPECT_EQ(spy->CharacterControllerMovement()->Controller()->Radius(), 0.4f);
    EXPECT_EQ(spy->CharacterControllerMovement()->Controller()->Height(), 1.8f);
    EXPECT_EQ(spy->View()->RunAtSpeed(), 5);
    engine::GameObject* model = Child(*root, "Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(ComponentTypes(*model), (std::vector<std::string>{"Renderer", "Animator", "CharacterAnimationsHandler",
                                                                "CharacterCamouflageModel"}));
    EXPECT_EQ(spy->ArrestMaker(), root->GetComponent<CharacterArrestMaker>());
    EXPECT_EQ(spy->Health(), root->GetComponent<CharacterHealth>());
    ASSERT_EQ(spy->Camouflage(), root->GetComponent<CharacterCamouflage>());
    EXPECT_EQ(spy->Camouflage()->MorphDuration(), 0.2f);
    EXPECT_NE(spy->ArrestMaker()->View(), nullptr);
    EXPECT_NE(spy->Health()->View(), nullptr);
    const engine::AnimatorStateMachine& machine = model->GetComponent<engine::Animator>()->StateMachine();
    // The blow lands through the OnHit event at 0.3, halfway into a state 0.6 long, before the
    // machine goes on to Idle. An event time past the length would fall outside the state.
    const auto& attack = machine.states.at(machine.IndexOf("Attack"));
    EXPECT_EQ(attack.length, 0.6f);
    EXPECT_EQ(attack.next, "Idle");
    ASSERT_EQ(attack.events.size(), 1u);
    EXPECT_EQ(attack.events[0].operation, "OnHit");
    EXPECT_EQ(attack.events[0].time, 0.3f);
    EXPECT_EQ(machine.anyStateTransitions.size(), 6u);

    engine::GameObject* range = Child(*root, "RecruitArea");
    ASSERT_NE(range, nullptr);
    auto* area = range->GetComponent<CharacterDetectionArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Radius(), 3);
    std::vector<CharacterId> allowed;
    // The vectors are compared in order, so the template must list the recruitable kinds in table
    // order, followed by the two quest givers.
    for (const Kind& k : Recruitable) allowed.push_back(k.id);
    allowed.push_back(CharacterId::Diplomat);
    allowed.push_back(CharacterId::Manipulator);
    EXPECT_EQ(area->AllowedCharacters(), allowed);
    // The quest givers have no entry in the config, so their templates are found by path.
    for (const char* giver : {"Diplomat", "Manipulator"}) {
        engine::GameObject* t = TemplateOf(giver);
        ASSERT_NE(t, nullptr) << giver;
        EXPECT_NE(t->GetComponent<NPC>(), nullptr) << giver;
    }
}

// Clones walk and detect each other as the templates wire them.
TEST_F(CharactersContentTest, ACloneOfAGuardSeesACloneOfTheSpy) {
    // Without a camera the views above them stay as they are.
    auto* locator = engine::GameObject::Create("locator")->AddComponent<ServicesLocator>();
    locator->BecomeInstance();
    locator->RegisterService<ICameraManager>(static_cast<ICameraManager*>(nullptr));
    auto* ground = engine::GameObject::Create("ground");
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    // A slab 1 high centred at y = -0.5 has its top at y = 0, where the characters stand. It
    // reaches 30 units each way, enough for the guard's walk to z = 20.
    box->SetSize({60, 1, 60});
    box->SetNavigation(engine::Collider::NavigationRole::Ground);
    engine::GameObject* guardObject = engine::Instantiate(*Template(config->GetConfig(CharacterId::Policeman).Get()->Template));
    engine::GameObject* spyObject = engine::Instantiate(*Template(config->GetConfig(CharacterId::Spy).Get()->Template));
    // 8 units from the guard at the origin, well outside its field of radius 3, so the list starts
    // empty.
    spyObject->GetComponent<Spy>()->Teleport({8, 0, 0});
    Frames(3);
    auto* field = Child(*guardObject, "ViewField")->GetComponent<CharacterDetectionArea>();
    // The tinted sprite is two levels down, on the Ground child of ViewField, not on the object
    // with the area.
    auto* sprite = Child(*Child(*guardObject, "ViewField"), "Ground")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(field->Detectables().empty());
    const engine::Color own = sprite->Color();

    auto* spy = spyObject->GetComponent<Spy>();
    // The spy is steered afresh each frame until it is seen. The limit of 120 frames turns a
    // missed detection into a failed assertion rather than an endless loop.
    for (int i = 0; i < 120 && field->Detectables().empty(); ++i) {
        spy->Move(engine::Vector3::Left);
        Frames(1);
    }
    ASSERT_EQ(field->Detectables().size(), 1u);
    // Gives the tint time to reach its final colour, since the comparison is exact.
    Frames(20);
    EXPECT_EQ(sprite->Color(), engine::Color(1, 0.25f, 0.2f, 0.6f));
    EXPECT_NE(sprite->Color(), own);

    auto* guard = guardObject->GetComponent<NPC>();
    guard->MoveTo({0, 0, 20});
    // The spy stands still now, so the list can only empty because the guard moves off and takes
    // its field along.
    for (int i = 0; i < 300 && !field->Detectables().empty(); ++i) Frames(1);
    EXPECT_TRUE(field->Detectables().empty()) << "the guard walked away by navigation";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
