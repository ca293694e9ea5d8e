/*
 * Assembles each character while its object is inactive and activates it in one step, so startup
 * code finds its references already set. SetUp lays the ground first and makes the two materials
 * differ in colour and emission, which lets tests tell them apart. Characters made here share
 * those materials by pointer but get an animator machine of their own. The static helpers reach
 * the parts back through the character, so they work only on one that has been fully wired.
 */
#pragma once
// People built as their templates wire them, on 40 x 40 units of walkable ground around the origin, with an
// animator machine that has the attack's hit at 0.3 s.
#include <functional>
#include <string>

#include "EngineFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Characters/Core/NPC.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/CharacterAnimationsHandler.h"
#include "game/GameScripts/Characters/Modules/CharacterControllerMovement.h"
#include "game/GameScripts/Characters/Modules/CharacterNavMeshAgentMovement.h"
#include "game/GameScripts/Characters/Views/CharacterView.h"

// Lets tests start the follower routines the kinds start on themselves.
class Follower : public NPC {
public:
    using Character::MoveClose;
    using Character::MoveCloseAndStop;
};

class CharacterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* ground = engine::GameObject::Create("ground");
        // A box 1 high centred at -0.5 has its top at y = 0, the height at which the tests place
        // their characters.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->SetSize({40, 1, 40});
        // Path tests need this role, which makes the box count as walkable ground for navigation.
        box->SetNavigation(engine::Collider::NavigationRole::Ground);
        original.SetFloat(CharacterView::Emission(), 0);
        recruited.SetFloat(CharacterView::Emission(), 1);
        original.SetColor(engine::Color::Red);
        recruited.SetColor(engine::Color::Blue);
    }

    static engine::AnimatorStateMachine Machine() {
        engine::AnimatorStateMachine machine;
        machine.defaultState = "Idle";
        auto state = [&](std::string name, float length, bool loop, std::string next = {}) {
            engine::AnimatorStateMachine::State s;
            s.name = name;
            s.length = length;
            s.loop = loop;
            s.next = std::move(next);
            machine.states.push_back(s);
            // Each state can be entered from any other by the trigger of its own name. Dance and
            // Wave have no state here, so their triggers lead nowhere.
            machine.anyStateTransitions.push_back({name, name});
            // The pointer holds only until the next state is added, because push_back may move the
            // elements.
            return &machine.states.back();
        };
        state("Idle", 1, true);
        state("Run", 1, true);
        state("Arrest", 1, false);
        state("Attack", 0.6f, false, "Idle");
        // Attaches to the state added last, so this line must directly follow the one for Attack.
        // The hit falls halfway through the 0.6 s clip.
        machine.states.back().events.push_back({0.3f, "OnHit"});
        return machine;
    }

    // beforeActive runs on the wired, still inactive character (to inject it, or to add parts).
    template <class T = NPC>
    T* Make(const std::string& name, engine::Vector3 at, CharacterId id = CharacterId::Student,
            const std::function<void(T*)>& beforeActive = nullptr) {
        auto* root = engine::GameObject::Create(name);
        // Keeps startup from running on half-wired parts; everything up to the activation below
        // happens while the object is inactive.
        root->SetActive(false);
        root->GetTransform().SetPosition(at);
        auto* character = root->AddComponent<T>();
        character->SetId(id);
        auto* controller = root->AddComponent<engine::CharacterController>();
        controller->SetRadius(0.4f);
        controller->SetHeight(1.8f);
        // Half the height, which puts the bottom of the capsule at the character's origin.
        controller->SetCenter({0, 0.9f, 0});
        auto* direct = root->AddComponent<CharacterControllerMovement>();
        direct->SetCharacter(character);
        direct->SetController(controller);
        direct->SetSpeed(5);
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        // Deliberately unequal to the controller's 0.4, so a test can tell which of the two radii
        // is reported.
        agent->SetRadius(0.3f);
        auto* path = root->AddComponent<CharacterNavMeshAgentMovement>();
        path->SetCharacter(character);
        path->SetAgent(agent);
        auto* view = root->AddComponent<CharacterView>();
        auto* model = engine::GameObject::Create("Model", &root->GetTransform());
        auto* renderer = model->AddComponent<engine::Renderer>();
        // Set as shared, so the renderer starts without a material of its own and tests can
        // compare addresses with the fixture's materials.
        renderer->SetSharedMaterial(&original);
        auto* animator = model->AddComponent<engine::Animator>();
        animator->SetStateMachine(Machine());
        // Sits on the animator's own object, from which the tests also fetch it.
        auto* handler = model->AddComponent<CharacterAnimationsHandler>();
        view->SetCharacter(character);
        view->SetAnimator(animator);
        view->SetModel(renderer);
        view->SetMaterials(&original, &recruited);
        view->SetAnimationsHandler(handler);
        character->SetCharacterControllerMovement(direct);
        character->SetNavMeshAgentMovement(path);
        character->SetView(view);
        // An empty function tests false, so callers that need no extra wiring can leave it out.
        if (beforeActive) beforeActive(character);
        root->SetActive(true);
        return character;
    }

    static engine::CharacterController& ControllerOf(Character* c) { return *c->CharacterControllerMovement()->Controller(); }
    static engine::NavMeshAgent& AgentOf(Character* c) { return *c->NavMeshAgentMovement()->Agent(); }
    static engine::Animator& AnimatorOf(Character* c) { return *c->View()->GetAnimator(); }
    static engine::Renderer& ModelOf(Character* c) { return *c->View()->Model(); }
    static engine::Vector3 At(Character* c) { return c->GetTransform().Position(); }

    // Renderers and views keep raw pointers to these two, so characters must not be used after the
    // fixture is gone.
    engine::Material original;
    engine::Material recruited;
};
