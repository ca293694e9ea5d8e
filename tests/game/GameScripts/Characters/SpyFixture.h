/*
 * Builds a small city scene for tests of the spy: a services locator filled with real and
 * substitute services, then characters put together by hand from modules and views. SetUp
 * registers the configs, the in-memory record and the other services before any character exists,
 * because the builders inject services into what they create. MakeSpy, MakeGuard and Person each
 * wire one character inside the callback given to Make and inject it as the last step. The short
 * accessors read through the spy pointer that MakeSpy stores, so a test calls MakeSpy before it
 * uses them.
 */
#pragma once
// The spy with its modules and the people of the city, with the content's characters and upgrades configs, the
// saved record in memory and the upgrade levels set by value.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CharacterFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameScripts/Characters/Configs/CharactersConfig.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Modules/CharacterRecruiter.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Views/RecruitingView.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesHelper.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/VibrationController/VibrationController.h"
#include "GameScripts/Services/ProgressInMemory.h"

using engine::Vector3;

#include "game/GameScripts/Characters/Core/Guard.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflageModel.h"
#include "game/GameScripts/Characters/Modules/CharacterHealth.h"
#include "game/GameScripts/Characters/Modules/PlayerArrestHandler.h"
#include "game/GameScripts/Characters/Views/ArrestView.h"
#include "game/GameScripts/Characters/Views/HealthView.h"
#include "game/GameScripts/Services/EffectsServices/EffectsFactory.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/CurrencyManager/CurrencyManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/GameScripts/Services/AnalyticsManager/IAnalyticsManager.h"

// Serves the configs of the content's "configs" label by type.
struct SpyTestConfigs : IConfigsProvider {
    // Plain pointers without ownership, filled in SetUp from the results of the catalogue handle.
    // The lookup walks them in order, so of two configs of one type the first is served.
    std::vector<engine::Object*> configs;
    void LoadConfigs(std::function<void()> done) override { done(); }
    engine::Task<> LoadConfigs() override { return engine::Task<>::FromResult(); }
    void LoadConfigsNow() override {}
    // The match is on the exact dynamic type, so asking for a base class does not find a config of
    // a derived one. The dynamic_cast crosses from engine::Object to IConfig and gives null if the
    // matched object is not an IConfig.
    IConfig* GetConfig(std::type_index type, const std::string& typeName) override {
        for (engine::Object* o : configs) {
            if (std::type_index(typeid(*o)) == type) return dynamic_cast<IConfig*>(o);
        }
        // A type without a match throws instead of returning null, so a test stops where the
        // config is asked for, with the type's name in the message.
        throw engine::KeyNotFoundException("The given key '" + typeName + "' was not present in the dictionary.");
    }
};

// The UI factory of a UI root the test builds, or of none.
class SpyTestUIFactory : public engine::Behaviour, public IUIFactory {
public:
    ::UI* ui = nullptr;
    ::UI* UI() const override { return ui; }
    TutorialViewMask* TutorialMask() const override { return nullptr; }
    TutorialViewTap* TutorialTap() const override { return nullptr; }
    ::IntroSceneUI* IntroSceneUI() const override { return nullptr; }
    UIPopup* CamoTutorialPopup() const override { return nullptr; }
    // The callback runs before the call returns, so whoever waits for the UI goes on in the same
    // frame. The spawn methods below do the same, although their getters go on answering null.
    void Initialize(Action onComplete) override { onComplete(); }
    void SpawnTutorialMask(Action onComplete) override { onComplete(); }
    void DestroyTutorialMask() override {}
    void SpawnTutorialTap(Action onComplete) override { onComplete(); }
    void DestroyTutorialTap() override {}
    void SpawnIntroSceneUI(Action onComplete) override { onComplete(); }
    void DestroyIntroSceneUI() override {}
    void SpawnCamoTutorialPopup(Action onComplete) override { onComplete(); }
    void DestroyCamoTutorialPopup() override {}
};

// Player control as a switch.
class SpyTestControl : public engine::Behaviour, public IPlayerController {
public:
    bool enabled = true;
    bool IsEnabled() const override { return enabled; }
    // SetPlayerCharacter drops its argument and this stays null; a test reaches the spy through
    // the fixture's own pointer.
    Character* Player() const override { return nullptr; }
    void Disable() override { enabled = false; }
    void Enable() override { enabled = true; }
    void SetPlayerCharacter(Character*) override {}
};

// gtest runs SetUp on a fresh fixture for each test, so the pointers below start as null and the
// services are registered anew.
class SpyTest : public CharacterTest {
protected:
    // The order matters here: the manifest comes before the catalogue load, the configs and the
    // record before the upgrades helper, and injection before each Initialize.
    void SetUp() override {
        CharacterTest::SetUp();
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto handle = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
        // Blocks until the label has loaded, because the results are read a few lines below
        // without a callback.
        handle.WaitForCompletion();
        locator = engine::GameObject::Create("locator")->AddComponent<ServicesLocator>();
        // Makes this locator the current instance before anything is injected; it is created by
        // hand here, not by the boot scene.
        locator->BecomeInstance();
        auto provider = std::make_unique<SpyTestConfigs>();
        provider->configs = handle.Results();
        locator->RegisterService<IConfigsProvider>(std::move(provider));
        // The locator takes over the record, and the fixture keeps the returned pointer so that
        // tests can read and change the saved values directly.
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
        helper = locator->RegisterService<PlayerUpgradesHelper>(std::make_unique<PlayerUpgradesHelper>());
        // The helper is not a component, so it is injected through its IInjectable base. It can be
        // initialized only once its services are in place.
        ServicesInjector::Inject(static_cast<IInjectable*>(helper), InjectionMethod::ClassHierarchy);
        helper->Initialize();
        // The haptics the spy plays are not under test.
        auto* haptics = engine::GameObject::Create("haptics", &locator->GetTransform())->AddComponent<VibrationController>();
        ServicesInjector::Inject(static_cast<engine::Component*>(haptics), InjectionMethod::ClassHierarchy);
        locator->RegisterServiceBehaviour<IVibrationController>();
        // Kept as the concrete type, so a test can switch control off and on by its flag, while
        // the game code sees the interface.
        control = engine::GameObject::Create("control", &locator->GetTransform())->AddComponent<SpyTestControl>();
        locator->RegisterServiceBehaviour<IPlayerController>();
        // A UI root only where a test builds one; effects are cloned on request; the currencies start from the
        // record; score texts spawn from the content's templates.
        ui = engine::GameObject::Create("ui", &locator->GetTransform())->AddComponent<SpyTestUIFactory>();
        locator->RegisterServiceBehaviour<IUIFactory>();
        Service<EffectsFactory, IEffectsFactory>("effects");
        currencies = Service<CurrencyManager, ICurrencyManager>("currencies");
        // Runs after the injection done in Service, and after the record was registered, since the
        // starting amounts come from it.
        currencies->Initialize();
        Service<ScoreTextSpawner, ScoreTextSpawner>("texts");
        // Arrests report nothing here.
        locator->RegisterService<IAnalyticsManager>(nullptr);
    }

    // A behaviour service beneath the locator, injected and registered.
    template <class T, class Key>
    T* Service(const std::string& name) {
        // The component is created beneath the locator first, because RegisterServiceBehaviour is
        // given only the key and no object. Key is the type that others ask for; T is the concrete
        // type the caller gets back, as with ICurrencyManager and CurrencyManager.
        auto* service = engine::GameObject::Create(name, &locator->GetTransform())->AddComponent<T>();
        ServicesInjector::Inject(static_cast<engine::Component*>(service), InjectionMethod::ClassHierarchy);
        locator->RegisterServiceBehaviour<Key>();
        return service;
    }

    // A reference into the loaded config itself, so a change made through it is seen by whatever
    // reads that config later.
    CharactersConfig& Characters() {
        return *locator->GetService<IConfigsProvider>()->GetConfig<CharactersConfig>();
    }

    // The saved level whose value is the given one.
    void SetUpgradeValue(UpgradeId id, float value) {
        // The record stores levels, not values, so the value is first turned into its level and
        // then saved.
        helper->GetUpgradeLevel(id)->SetValue(helper->GetUpgradeLevelByValue(id, value));
        // Reads the value back, so a number that no level has fails here and not later in an
        // unrelated check. ASSERT leaves only this helper; the calling test goes on after the
        // failure.
        ASSERT_EQ(helper->GetUpgradeCurrentValue(id), value) << ToString(id);
    }

    // The spy at the origin with its modules; its recruit area is a capsule of radius 1 that the range scales.
    // Its own body and three disguises are camouflage models; health, arrest and camouflage have their bars.
    Spy* MakeSpy(Vector3 at = {0, 0, 0}) {
        // Stores the new spy in the fixture's pointer, so after a second call the accessors speak
        // of the second one. The callback builds the children and modules, links them by setters
        // and injects at the end.
        spy = Make<Spy>("spy", at, CharacterId::Spy, [](Spy* s) {
            auto* areaObject = engine::GameObject::Create("RecruitArea", &s->GetTransform());
            auto* capsule = areaObject->AddComponent<engine::CapsuleCollider>();
            // With a radius of 1 the scale is the range in units: a range of 3 gives a circle of
            // radius 3.
            capsule->SetRadius(1);
            capsule->SetIsTrigger(true);
            auto* area = areaObject->AddComponent<CharacterDetectionArea>();
            area->SetCollider(capsule);
            // Guards are on the list too, as policemen, so a guard within range shows up among the
            // detected characters.
            area->SetAllowedCharacters({CharacterId::Student, CharacterId::Girl, CharacterId::Boxer,
                                        CharacterId::Janitor, CharacterId::Policeman});
            engine::GameObject& object = s->GetGameObject();
            auto* arrest = object.AddComponent<CharacterArrestMaker>();
            // Bar is a static template, so it can be called from this callback, which captures
            // nothing.
            arrest->SetView(Bar<ArrestView>(*s, "ArrestView"));
            auto* recruiter = object.AddComponent<CharacterRecruiter>();
            recruiter->SetDetectionArea(area);
            auto* backpack = object.AddComponent<Backpack>();
            auto* gang = object.AddComponent<Gang>();
            auto* health = object.AddComponent<CharacterHealth>();
            health->SetView(Bar<HealthView>(*s, "HealthView"));
            s->SetHealth(health);
            auto* camouflage = object.AddComponent<CharacterCamouflage>();
            engine::Renderer* body = s->View()->Model();
            auto* own = body->GetGameObject().AddComponent<CharacterCamouflageModel>();
            // The spy's own look uses the renderer that its view already has, whereas each
            // disguise below gets a renderer on a new child.
            own->SetParts(body, &body->GetTransform());
            std::vector<engine::Ref<CharacterCamouflageModel>> disguises;
            for (int i = 0; i < 3; ++i) {
                auto* look = engine::GameObject::Create("Disguise" + std::to_string(i), &s->GetTransform());
                auto* renderer = look->AddComponent<engine::Renderer>();
                auto* model = look->AddComponent<CharacterCamouflageModel>();
                model->SetParts(renderer, &look->GetTransform());
                disguises.emplace_back(model);
            }
            // The own look is passed apart from the disguises. The vector is moved from and must
            // not be read after this.
            camouflage->SetModels(own, std::move(disguises));
            (void)object.AddComponent<PlayerArrestHandler>();
            s->SetModules(recruiter, backpack, gang);
            s->SetArrestModules(arrest, camouflage);
            // Comes last because it goes through the object's hierarchy: a module or child added
            // after this line would be left without its services.
            ServicesInjector::Inject(&object, InjectionMethod::ObjectHierarchy);
        });
        return spy;
    }

    // A view of the kind on a child with its canvas group.
    template <class V>
    static V* Bar(Character& owner, const std::string& name) {
        auto* viewObject = engine::GameObject::Create(name, &owner.GetTransform());
        (void)viewObject->AddComponent<engine::CanvasGroup>();
        return viewObject->AddComponent<V>();
    }

    // A guard whose field of view is a circle of the radius, seeing the spy alone. With the default radius it
    // sees the spy 4.5 units away, where the spy's recruiting area (3 at the first range level) does not reach it.
    Guard* MakeGuard(const std::string& name, Vector3 at, float fieldRadius = 5) {
        // The radius is captured by value, so the callback does not depend on the parameter's
        // lifetime.
        return Make<Guard>(name, at, CharacterId::Policeman, [fieldRadius](Guard* g) {
            g->SetRecruitingView(Bar<RecruitingView>(*g, "RecruitingView"));
            auto* field = engine::GameObject::Create("ViewField", &g->GetTransform());
            auto* capsule = field->AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(fieldRadius);
            capsule->SetIsTrigger(true);
            auto* area = field->AddComponent<CharacterDetectionArea>();
            area->SetCollider(capsule);
            // Citizens and other guards are left out, so whatever this area lists is a spy.
            area->SetAllowedCharacters({CharacterId::Spy});
            g->SetDetectionArea(area);
            ServicesInjector::Inject(&g->GetGameObject(), InjectionMethod::ObjectHierarchy);
        });
    }

    // A citizen has a recruiting view but no detection area: it can be found by the spy and finds
    // nobody itself. The id decides whether the spy's area accepts it, as only the characters on
    // that area's list are detected.
    Citizen* Person(const std::string& name, CharacterId id, Vector3 at) {
        return Make<Citizen>(name, at, id, [](Citizen* c) {
            auto* viewObject = engine::GameObject::Create("RecruitingView", &c->GetTransform());
            auto* view = viewObject->AddComponent<RecruitingView>();
            (void)viewObject->AddComponent<engine::CanvasGroup>();
            c->SetRecruitingView(view);
            ServicesInjector::Inject(&c->GetGameObject(), InjectionMethod::ObjectHierarchy);
        });
    }

    // Dereferences without a check, as do the accessors for arrest, health and camouflage, so
    // MakeSpy has to come first.
    CharacterRecruiter& Recruiter() { return *spy->Recruiter(); }
    // Steps until the area holds that many; the frame that detects them also starts the first.
    void WaitForDetection(std::size_t count) {
        // Steps five frames at most and none if enough are already listed. Running out of frames
        // is not reported, so the test has to check the count itself.
        for (int i = 0; i < 5 && Recruiter().DetectionArea()->Detectables().size() < count; ++i) Frames(1);
    }
    // A copy taken at the moment of the call, which does not follow later changes of the
    // recruiter's list. The order is kept, so it can be compared with an expected sequence.
    std::vector<Recruit*> Current() {
        std::vector<Recruit*> out;
        for (const auto& r : Recruiter().CurrentRecruits()) out.push_back(r.Get());
        return out;
    }
    // Reads the saved record and not the spy's backpack module, so it shows what was really
    // stored. The count starts at 0 for a character the backpack does not hold.
    std::int32_t Carried(CharacterId id) {
        std::int32_t count = 0;
        progress->progress.Backpack->Contains(id, count);
        return count;
    }

    CharacterArrestMaker& Arrest() { return *spy->ArrestMaker(); }
    CharacterHealth& Health() { return *spy->Health(); }
    CharacterCamouflage& Camouflage() { return *spy->Camouflage(); }

    ServicesLocator* locator = nullptr;
    SpyTestControl* control = nullptr;
    SpyTestUIFactory* ui = nullptr;
    CurrencyManager* currencies = nullptr;
    // Handed to the locator as a unique_ptr, like the helper below; these pointers are for access
    // only and must not be deleted.
    ProgressInMemory* progress = nullptr;
    PlayerUpgradesHelper* helper = nullptr;
    // Null until MakeSpy has run.
    Spy* spy = nullptr;
};

