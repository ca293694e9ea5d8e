#include "app/Bot/GameBot.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/JsonWriter.h"
#include "engine/events/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Footprint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/render/Camera.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameScripts/Buildings/TownHall.h"
#include "game/GameScripts/Characters/Core/Character.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Characters/Core/CharactersSpawnPoint.h"
#include "game/GameScripts/Characters/Core/Citizen.h"
#include "game/GameScripts/Characters/Core/Guard.h"
#include "game/GameScripts/Characters/Core/Spy.h"
#include "game/GameScripts/Characters/Modules/Backpack.h"
#include "game/GameScripts/Characters/Modules/Gang.h"
#include "game/GameScripts/Characters/Modules/CharacterArrestMaker.h"
#include "game/GameScripts/Characters/Modules/CharacterCamouflage.h"
#include "game/GameScripts/Currency/Currency.h"
#include "game/GameScripts/Currency/CurrencyId.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreaId.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Missions/Configs/AcceptQuestMissionConfig.h"
#include "game/GameScripts/Missions/Configs/EscortMissionConfig.h"
#include "game/GameScripts/Missions/Configs/RecruitMissionConfig.h"
#include "game/GameScripts/Missions/Configs/UpgradeSkillMissionConfig.h"
#include "game/GameScripts/Missions/Core/Mission.h"
#include "game/GameScripts/Missions/Core/MissionsConfig.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"
#include "game/GameScripts/Choices/ChoiceGiverSpawner.h"
#include "game/GameScripts/Choices/ChoicesOutcomeGroup.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Choices/ChoicesPopupItem.h"
#include "game/GameScripts/Choices/QuestGiverViewChoices.h"
#include "game/GameScripts/Indicators/IndicatorOfQuest.h"
#include "game/GameScripts/Indicators/IndicatorToChoice.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/UI/Popups/QuestPopup.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Services/MissionsManager/IMissionsManager.h"
#include "game/GameScripts/Cameras/CameraAgent.h"
#include "game/GameScripts/Services/CameraManager/ICameraManager.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/GameFactory/IGameFactory.h"
#include "game/GameScripts/Infrastructure/Common/PlayerProgress.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonPrice.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButtonTimer.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopupItem.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeConfig.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/IntroScene/IntroSceneUI.h"
#include "game/GameScripts/UI/Windows/AreaOpenedWindow.h"
#include "game/GameScripts/UI/Windows/ArrestWindow.h"
#include "game/GameScripts/UI/Windows/GameOverWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"
#include "game/GameScripts/UI/Windows/QuestTargetWindow.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr CurrencyId Currencies[] = {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems, CurrencyId::Experience};
constexpr float FrameTime = 1.0f / 60.0f;
// Close enough to a person to stand and be recruited, and inside the base's trigger to be paid.
constexpr float RecruitStandDistance = 1.6f;
constexpr float BaseStandDistance = 4.0f;
// Farther from the base than its trigger reaches the spy's body (a radius of 6 in the city).
constexpr float BaseReach = 8.0f;
// Near enough to a quest giver for its info box to show.
constexpr float GiverStandDistance = 2.0f;
// A quest giver's target id: clear of the people's instance ids, the same in every life of the game.
int GiverTarget(QuestId quest) { return -100 - static_cast<int>(quest); }
// Where an accepted quest's arrow points, and where a search goes.
constexpr int QuestArrowTarget = -3;
constexpr double QuestArrowWait = 10.0;
constexpr float QuestArrowArrival = 1.5f;
constexpr int SearchTarget = -4;
// With nothing asked for, the bot recruits in the open region whose people pay most, once it has seen enough of
// them there, and when they pay clearly more than where the spy is.
constexpr int RichRegionTarget = -5;
constexpr int RegionLookTarget = -6;
constexpr int RichRegionSamples = 20;
constexpr double RichRegionMargin = 1.25;
constexpr float RegionHalfSize = 30.0f;
constexpr float RichRegionArrival = 12.0f;
// A choice giver's, by its timer's id.
int ChoiceGiverTarget(int spawner) { return -1000 - spawner; }

// The choices popup's buttons as the decision log and the currency reasons name them.
constexpr const char* ChoiceOkName = "choices popup's OK";
constexpr const char* ChoiceAnswerName = "choices popup's answer";
// How long the bot stands by a giver for its info box's button to be there to tap.
constexpr double GiverWait = 10.0;
// How often the bot goes back by a giver whose quest it took.
constexpr double QuestRevisitTime = 60.0;
// Looking for a giver, the bot recruits only the people the mission or a quest needs (none nearer than this).
constexpr float SearchRecruitReach = 0.0f;
constexpr double SearchDeliveryInterval = 200.0;
constexpr double SearchQuietLimit = 200.0;
// How far a search looks ahead, and the cells it counts its visits in.
constexpr float SearchGrid = 20.0f;  // from a region's centre
constexpr float SearchArrival = 3.0f;
constexpr float SearchCell = 10.0f;
// A guard nearer than this is walked away from.
constexpr float GuardKeepAway = 7.0f;
// A guard that keeps the spy from its way this long (over walks no longer apart than the gap) is walked past
// for a while.
constexpr double AvoidLimit = 4.0;
constexpr double AvoidGap = 10.0;
constexpr double PassGuardsTime = 20.0;
constexpr float ArrivalDistance = 0.6f;
// Farther from the spy than the player camera shows anything.
constexpr float ViewReach = 40.0f;
// Near enough to the spy to stay in front of the camera, which looks down from behind it.
constexpr float DirectionStep = 2.0f;

const char* GoalName(int goal) {
    static const char* names[] = {"wait", "close window", "recruit", "deliver", "explore", "avoid guard", "quest"};
    return names[goal];
}

const std::vector<engine::Ref<Area>> NoAreas;

Vector3 Ground(Vector3 v) { return {v.x, 0, v.z}; }
// A world coordinate as the decision log gives it.
double Rounded(float v) { return std::round(v * 100.0) / 100.0; }

// A rectangle's lower-left and upper-right corners on the screen, through its canvas.
struct ScreenRect {
    Vector2 low, high;
    Vector2 Centre() const { return (low + high) * 0.5f; }
};
std::optional<ScreenRect> OnScreen(engine::RectTransform& rect) {
    engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return std::nullopt;
    const auto corners = rect.GetWorldCorners();
    return ScreenRect{canvas->WorldToScreenPoint(corners[0]), canvas->WorldToScreenPoint(corners[2])};
}

// Shown in full and open to taps: windows animate in.
bool FullyShown(HyperCasualButton& button) {
    engine::GameObject& object = button.GetGameObject();
    return object.ActiveInHierarchy() && button.IsInteractive() && engine::CanvasGroup::GroupAlpha(object) >= 0.99f &&
           engine::CanvasGroup::AllowsInteraction(object);
}
float FlatDistance(Vector3 a, Vector3 b) { return (Ground(a) - Ground(b)).Magnitude(); }

}  // namespace

// What the bot sees in a frame: what a player sees on the screen and in the HUD.
struct GameBot::Sight {
    ServicesLocator* locator = nullptr;
    Spy* spy = nullptr;
    engine::Camera* camera = nullptr;
    UI* ui = nullptr;
    bool controlOn = false;
    Vector3 spyPosition;
    std::optional<Vector3> base;
    struct Person {
        int id;
        Vector3 position;
        bool fits;
        CharacterId kind;
        bool questTarget = false;  // an accepted quest's icon shows over it
    };
    // The mission asks for a quest giver the bot has not found: it looks around, recruiting only on its way.
    bool searching = false;
    // The chain's last mission done: the game keeps it as its current one, its bar hidden.
    bool chainDone = false;
    // The chain's configs, there once a mission is; the live mission, as its bar shows it, and its place in it.
    const MissionsConfig* chain = nullptr;
    MissionConfig* mission = nullptr;
    int missionIndex = -1;
    // The kind of person the mission asks for, and the upgrade.
    std::optional<CharacterId> missionKind;
    std::optional<UpgradeId> missionUpgrade;
    std::vector<Person> people;   // not recruited, on the screen
    std::vector<Vector3> guards;  // on the screen
    std::vector<KnownCitizen*> citizens;  // the near ones looked at, for the recruit count
    Map* map = nullptr;
    bool gameOver = false;
    // An open window's button that gives control back, and what it is.
    HyperCasualButton* button = nullptr;
    const char* buttonName = nullptr;
    bool held = false;
    // The upgrades popup when it is open: the row to buy (the mission's upgrade, else the cheapest the balances
    // pay for: its price button and what it buys), and the close button; the HUD's button that opens it.
    bool upgradesOpen = false;
    HyperCasualButton* upgradeToBuy = nullptr;
    std::string upgradeToBuyName;
    HyperCasualButton* upgradesClose = nullptr;
    HyperCasualButton* upgradesButton = nullptr;
    // A tutorial's hand over a button, waiting for its tap: the button the ray cast finds under the hand.
    HyperCasualButton* tutorialButton = nullptr;
    // The quest popup when it is open: its claim button when it shows one, else its close button.
    bool questOpen = false;
    HyperCasualButton* questClaim = nullptr;
    HyperCasualButton* questClose = nullptr;
    // Quest givers on the screen whose mark calls (a quest to accept, a reward to claim), with the open
    // button of their info box when it shows.
    struct Giver {
        int id;  // the quest's or the choice giver's, as a target id of its own
        Vector3 position;
        HyperCasualButton* open;
        bool choice = false;
    };
    std::vector<Giver> givers;
    // The choices popup when it is open: an answer on its first page to tap, or the outcome page's OK.
    bool choicesOpen = false;
    bool outcomeShown = false;
    HyperCasualButton* choiceAnswer = nullptr;
    HyperCasualButton* choiceOk = nullptr;
    // Choice givers on the screen away behind their countdown, and when the countdown they show ends.
    struct Away {
        int id;
        Vector3 position;
        double seconds;
    };
    std::vector<Away> away;
    // The quest givers on the screen, calling or not.
    std::vector<std::pair<int, Vector3>> giverSpots;
    // Where an arrow on the spy points at a giver, while its icons show; and an accepted quest's arrow.
    std::optional<Vector3> arrow;
    int arrowTarget = 0;
    std::optional<Vector3> questArrow;
    // The control a tutorial's mask marks, and what it is: the player taps it before anything else.
    HyperCasualButton* tutorialMark = nullptr;
    std::string tutorialMarkName;
    // The HUD's camouflage button, when it shows it ready.
    HyperCasualButton* camouflage = nullptr;
    bool backpackFull = false;
    bool backpackEmpty = true;
    float backpackWeight = 0;
    float backpackSpace = 0;
    int carried = 0;      // people in the backpack
    int gangMembers = 0;  // people following the spy
    std::map<CharacterId, int> carriedByKind, gangByKind;
    std::vector<Character*> gang;
    std::vector<std::uint64_t> currencies;

    // The main camera's projection and the screen's size, taken once for the frame's many points.
    std::optional<engine::Camera::Projection> projection;
    int screenWidth = 0, screenHeight = 0;
    // The view's four sides, their normals inward, when the screen lies within the camera's picture.
    std::optional<std::array<engine::Plane, 4>> viewSides;
    // Every point within reach of the point is off the screen: outside one of the view's sides.
    bool OffScreen(Vector3 world, float reach) const {
        if (!viewSides) return false;
        return std::any_of(viewSides->begin(), viewSides->end(),
                           [&](const engine::Plane& side) { return side.GetDistanceToPoint(world) < -reach; });
    }
    bool OnScreen(Vector3 world) const {
        const Vector3 p = projection->WorldToScreenPoint(world);
        return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= screenWidth && p.y <= screenHeight;
    }
    Vector2 Screen(Vector3 world) const {
        const Vector3 p = projection->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Which way on the screen leads from one point of the ground toward another: along a short step, as a point
    // far behind the camera (a waypoint far south of the spy) projects mirrored.
    Vector2 ScreenDirection(Vector3 from, Vector3 to) const {
        const Vector3 step = Ground(to - from);
        const float length = step.Magnitude();
        return Screen(length > DirectionStep ? from + step * (DirectionStep / length) : to) - Screen(from);
    }
};

GameBot::GameBot(engine::InputInjector& injector, std::uint32_t seed, std::filesystem::path outputFolder)
    : injector(&injector), finger(injector), random(seed), outputFolder(std::move(outputFolder)) {}

GameBot::~GameBot() = default;

struct GameBot::KnownServices {
    template <class T>
    struct Known {
        bool looked = false;
        T* service = nullptr;
        engine::Ref<engine::Object> behaviour;  // the service's object, for a behaviour service
        bool isBehaviour = false;
    };
    int locatorId = 0;
    std::tuple<Known<IGameFactory>, Known<IUIFactory>, Known<ICameraManager>, Known<ICurrencyManager>,
               Known<IPlayerController>, Known<IMissionsManager>, Known<IQuestsManager>>
        known;
};

template <class T>
T* GameBot::Service(ServicesLocator& locator) const {
    if (!knownServices || knownServices->locatorId != locator.GetInstanceID()) {
        knownServices = std::make_unique<KnownServices>();
        knownServices->locatorId = locator.GetInstanceID();
    }
    auto& known = std::get<KnownServices::Known<T>>(knownServices->known);
    if (!known.looked) {
        known.service = locator.GetService<T>();
        if (auto* object = dynamic_cast<engine::Object*>(known.service)) {
            known.behaviour = object;
            known.isBehaviour = true;
        }
        known.looked = true;
    }
    return known.isBehaviour && !known.behaviour ? nullptr : known.service;
}

void GameBot::FindPanels() const {
    // Inactive ones too: a popup that opens later is then seen in its first frame, not at the next search. The
    // walk of the whole scene, inactive objects and all, runs every few seconds; between, a few times a second,
    // only the trees that held the panels, where the UI makes its new ones, are walked.
    const bool whole = frame - panelsFoundAt >= PanelSearchInterval || frame < panelsFoundAt;
    if (!whole && frame - panelTreesLookedAt < CitizenSearchInterval && frame >= panelTreesLookedAt) return;
    panelTreesLookedAt = frame;
    popups.clear();
    windows.clear();
    if (!whole) {
        for (const engine::Ref<engine::GameObject>& tree : popupTrees) {
            if (!tree) continue;
            for (UIPopup* popup : tree->GetComponentsInChildren<UIPopup>(true)) popups.emplace_back(popup);
        }
        for (const engine::Ref<engine::GameObject>& tree : windowTrees) {
            if (!tree) continue;
            for (UIWindow* window : tree->GetComponentsInChildren<UIWindow>(true)) windows.emplace_back(window);
        }
        return;
    }
    panelsFoundAt = frame;
    popupTrees.clear();
    windowTrees.clear();
    // The trees in the order the walk met them, so the panels keep the order of the whole scene's walk.
    auto keepTree = [](engine::Component& panel, std::vector<engine::Ref<engine::GameObject>>& trees) {
        engine::Transform* top = &panel.GetTransform();
        while (top->Parent()) top = top->Parent();
        engine::GameObject* tree = &top->GetGameObject();
        if (std::none_of(trees.begin(), trees.end(), [&](const auto& known) { return known.Get() == tree; })) {
            trees.emplace_back(tree);
        }
    };
    for (UIPopup* popup : engine::GameObject::FindObjectsOfType<UIPopup>(true)) {
        popups.emplace_back(popup);
        keepTree(*popup, popupTrees);
    }
    for (UIWindow* window : engine::GameObject::FindObjectsOfType<UIWindow>(true)) {
        windows.emplace_back(window);
        keepTree(*window, windowTrees);
    }
}

std::vector<GameBot::KnownCitizen>& GameBot::KnownCitizens(Map* map, Spy& spy) const {
    auto know = [&](Citizen* citizen) {
        const int id = citizen->GetGameObject().GetInstanceID();
        if (!knownCitizenIds.insert(id).second) return;
        const auto seen = recruited.find(id);
        citizens.push_back(
            {citizen, dynamic_cast<Guard*>(citizen) != nullptr, seen != recruited.end() && seen->second, true, {}});
    };
    // The search walks every object of the scene, so it runs seldom; the people the regions' spawn points bring,
    // most of the city's, and the gang they leave the points for are looked for a few times a second.
    if (frame - citizensFoundAt >= PeopleSearchInterval || frame < citizensFoundAt) {
        citizensFoundAt = spawnsLookedAt = frame;
        citizens.clear();
        knownCitizenIds.clear();
        lookedPoints.clear();
        for (Citizen* citizen : engine::GameObject::FindObjectsOfType<Citizen>()) know(citizen);
        MarkNearCitizens(spy.GetTransform().Position());
    } else if (frame - spawnsLookedAt >= CitizenSearchInterval && map) {
        spawnsLookedAt = frame;
        std::size_t pointIndex = 0;
        for (const engine::Ref<Area>& area : map->States()) {
            if (!area) continue;
            for (const engine::Ref<CharactersSpawnPoint>& point : area->CharactersSpawnPoints()) {
                if (!point) continue;
                if (lookedPoints.size() <= pointIndex) lookedPoints.resize(pointIndex + 1);
                std::vector<LookedPerson>& looked = lookedPoints[pointIndex++];
                const std::vector<Character*> people = point->Characters();
                looked.resize(people.size());
                for (std::size_t i = 0; i < people.size(); ++i) {
                    LookedPerson& last = looked[i];
                    if (last.known && last.person.Get() == people[i]) continue;
                    auto* citizen = dynamic_cast<Citizen*>(people[i]);
                    const bool active = citizen && citizen->GetGameObject().ActiveInHierarchy();
                    if (active) know(citizen);
                    last = {people[i], active};
                }
            }
        }
        // The recruited have left their points: they follow the spy, and once let go stand around it.
        if (Gang* gang = spy.Gang()) {
            for (const Gang::Member& member : gang->Members()) {
                auto* citizen = dynamic_cast<Citizen*>(member.member.Get());
                if (citizen && citizen->GetGameObject().ActiveInHierarchy()) know(citizen);
            }
        }
        MarkNearCitizens(spy.GetTransform().Position());
    }
    return citizens;
}

void GameBot::MarkNearCitizens(Vector3 spy) const {
    // Until the next look, only these can come into the view: nobody walks NearMargin in that time.
    for (KnownCitizen& known : citizens) {
        Citizen* citizen = known.citizen.Get();
        known.near = citizen && FlatDistance(citizen->GetTransform().Position(), spy) <= ViewReach + NearMargin;
    }
}

void GameBot::See(Sight& s) const {
    s.locator = ServicesLocator::Instance();
    if (!s.locator) return;
    auto* factory = Service<IGameFactory>(*s.locator);
    auto* uiFactory = Service<IUIFactory>(*s.locator);
    s.ui = uiFactory ? uiFactory->UI() : nullptr;
    if (TutorialViewMask* mask = uiFactory ? uiFactory->TutorialMask() : nullptr; mask && mask->IsShown() && mask->Target()) {
        engine::GameObject& marked = mask->Target()->GetGameObject();
        if (auto* item = marked.GetComponent<PlayerUpgradesPopupItem>()) {
            s.tutorialMark = item->PriceButton();
            s.tutorialMarkName = item->Config() ? ToString(item->Config()->Id) : "upgrade";
        } else {
            s.tutorialMark = marked.GetComponentInParent<HyperCasualButton>();
            if (!s.tutorialMark) s.tutorialMark = marked.GetComponentInChildren<HyperCasualButton>();
            s.tutorialMarkName = "tutorial's mark " + marked.Name();
        }
    }
    s.spy = factory ? factory->Spy() : nullptr;
    // The main camera as the game placed it (its service's, found without a search by tag).
    if (auto* cameras = Service<ICameraManager>(*s.locator); cameras && cameras->MainCamera()) {
        s.camera = cameras->MainCamera()->Camera();
        if (s.camera) s.projection = s.camera->CurrentProjection();
    }
    if (auto* currencies = Service<ICurrencyManager>(*s.locator)) {
        // None until start-up has read them from the record.
        for (CurrencyId id : Currencies) {
            Currency* currency = nullptr;
            if (!currencies->TryGetCurrency(id, currency) || !currency) {
                s.currencies.clear();
                break;
            }
            s.currencies.push_back(currency->Amount());
        }
    }
    if (auto* controller = Service<IPlayerController>(*s.locator)) s.controlOn = controller->IsEnabled();
    auto* missions = Service<IMissionsManager>(*s.locator);
    Mission* current = missions ? missions->CurrentMission() : nullptr;
    // The chain's configs are there once a mission is.
    const MissionsConfig* chain = current ? missions->GetMissionsConfig() : nullptr;
    if (current) {
        s.chainDone = chain && !chain->Configs().empty() && chain->Configs().back().Get() == &current->Config() &&
                      missions->IsMissionCompleted(current->Config().Id);
    }
    s.chain = chain;
    if (current && !s.chainDone) {
        s.mission = &current->Config();
        // What the mission asks for is read once per mission: its config stays as it is.
        if (s.mission != readMission.config || s.chain != readMission.chain) {
            readMission = ReadMission{};
            readMission.config = s.mission;
            readMission.chain = s.chain;
            if (const MissionsConfig* chain = s.chain) {
                const auto& list = chain->Configs();
                for (std::size_t i = 0; i < list.size(); ++i) {
                    if (list[i].Get() == s.mission) readMission.index = static_cast<int>(i);
                }
            }
            if (auto* recruit = dynamic_cast<RecruitMissionConfig*>(s.mission)) readMission.kind = recruit->TargetCharacterId;
            if (auto* escort = dynamic_cast<EscortMissionConfig*>(s.mission)) readMission.kind = escort->TargetCharacterId;
            readMission.searching = dynamic_cast<AcceptQuestMissionConfig*>(s.mission) != nullptr;
            if (auto* upgrade = dynamic_cast<UpgradeSkillMissionConfig*>(s.mission);
                upgrade && upgrade->UpgradingType != UpgradeSkillMissionConfig::UpgradeType::TimesAny) {
                readMission.upgrade = upgrade->UpgradeId;
            }
        }
        s.missionIndex = readMission.index;
        s.missionKind = readMission.kind;
        s.searching = readMission.searching;
        s.missionUpgrade = readMission.upgrade;
    }

    // A window that waits for its button, in the order they stack.
    if (s.ui) {
        auto offer = [&](HyperCasualButton* button, const char* name, bool open) {
            if (!s.button && open && button) {
                s.button = button;
                s.buttonName = name;
            }
        };
        // The first run's intro overlay, until its button is pressed.
        if (IntroSceneUI* intro = uiFactory ? uiFactory->IntroSceneUI() : nullptr) {
            offer(intro->Button(), "intro's button", intro->Button() && intro->Button()->IsInteractive());
        }
        if (ArrestWindow* w = s.ui->ArrestWindow()) offer(w->NextButton(), "arrest window's next", w->IsOpen());
        if (GameOverWindow* w = s.ui->GameOverWindow()) s.gameOver = w->IsOpen();
        if (GameOverWindow* w = s.ui->GameOverWindow()) offer(w->NextButton(), "game-over window's next", w->IsOpen());
        if (QuestTargetWindow* w = s.ui->QuestTargetWindow()) offer(w->NextButton(), "quest-target window's next", w->IsOpen());
        if (AreaOpenedWindow* w = s.ui->AreaOpenedWindow()) {
            auto shown = [](HyperCasualButton* b) { return b && b->GetGameObject().ActiveInHierarchy(); };
            offer(w->GateNextButton(), "region window's gate next", w->IsOpen() && shown(w->GateNextButton()));
            offer(w->MapNextButton(), "region window's map next", w->IsOpen() && shown(w->MapNextButton()));
        }
    }
    if (PlayerUpgradesPopup* popup = s.ui ? s.ui->PlayerUpgradesPopup() : nullptr) {
        s.upgradesOpen = popup->IsOpen();
        if (s.upgradesOpen) {
            std::uint64_t cheapest = 0;
            bool upgradeAsked = false;
            for (const auto& item : popup->Items()) {
                HyperCasualButtonPrice* price = item ? item->PriceButton() : nullptr;
                if (!price || !price->IsInteractive() || !price->CanBeBought() || !price->CurrentPrice()) continue;
                std::uint64_t total = 0;
                for (const Currency& c : price->CurrentPrice()->Currencies) total += c.Amount();
                // What the mission asks for, saving up for it; else the cheapest.
                const bool asked = s.missionUpgrade && item->Config() && item->Config()->Id == *s.missionUpgrade;
                if (s.missionUpgrade && !asked) continue;
                if (asked || ((!s.upgradeToBuy || total < cheapest) && !upgradeAsked)) {
                    upgradeAsked = asked;
                    cheapest = total;
                    s.upgradeToBuy = price;
                    s.upgradeToBuyName = item->Config() ? ToString(item->Config()->Id) : "upgrade";
                }
            }
            if (engine::Transform* close = popup->CloseButtonTransform()) {
                s.upgradesClose = close->GetGameObject().GetComponentInParent<HyperCasualButton>();
            }
        }
    }
    if (TutorialViewTap* hand = uiFactory ? uiFactory->TutorialTap() : nullptr;
        hand && hand->IsShown() && hand->GetGameObject().ActiveInHierarchy()) {
        auto* canvas = hand->GetGameObject().GetComponentInParent<engine::Canvas>();
        std::vector<engine::RaycastResult> hits;
        if (engine::EventSystem* events = engine::EventSystem::Current(); events && canvas) {
            events->RaycastAll(canvas->WorldToScreenPoint(hand->GetTransform().Position()), hits);
        }
        for (const auto& hit : hits) {
            if (!hit.Target || s.tutorialButton) continue;
            s.tutorialButton = hit.Target->GetComponentInParent<HyperCasualButton>();
        }
    }
    if (QuestPopup* popup = s.ui ? s.ui->QuestPopup() : nullptr; popup && popup->IsOpen()) {
        s.questOpen = true;
        if (HyperCasualButton* claim = popup->ClaimButton(); claim && FullyShown(*claim)) s.questClaim = claim;
        if (engine::Transform* close = popup->CloseButtonTransform()) {
            s.questClose = close->GetGameObject().GetComponentInParent<HyperCasualButton>();
        }
    }
    SeeChoicesPopup(s);
    if (s.ui && s.ui->HUD() && s.ui->HUD()->IsOpen()) s.upgradesButton = s.ui->HUD()->PlayerUpgradesButton();
    // Any other open popup or window that stops play (an intro, a tutorial's page, a reward): its first button
    // that shows, so that windows still to come are closed too.
    auto firstButton = [&](engine::GameObject& window, const char* name) {
        if (s.button) return;
        for (HyperCasualButton* button : window.GetComponentsInChildren<HyperCasualButton>()) {
            if (button->IsInteractive()) {
                s.button = button;
                s.buttonName = name;
                return;
            }
        }
    };
    // The camouflage tutorial's popup opens over play, with the controls still on, and takes every touch.
    if (UIPopup* camo = uiFactory ? uiFactory->CamoTutorialPopup() : nullptr; camo && camo->IsOpen()) {
        firstButton(camo->GetGameObject(), "camouflage tutorial popup's button");
    }
    if (!s.button && s.ui && !s.controlOn) {
        FindPanels();
        for (const engine::Ref<UIPopup>& ref : popups) {
            UIPopup* popup = ref.Get();
            if (popup && popup->IsOpen() && popup != s.ui->PlayerUpgradesPopup() && popup != s.ui->QuestPopup() &&
                popup != s.ui->ChoicesPopup()) {
                firstButton(popup->GetGameObject(), "popup's button");
            }
        }
        for (const engine::Ref<UIWindow>& ref : windows) {
            UIWindow* window = ref.Get();
            if (window && window->IsOpen() && window != s.ui->HUD()) firstButton(window->GetGameObject(), "window's button");
        }
    }
    if (!s.spy || !s.camera) return;
    s.screenWidth = injector->ScreenWidth();
    s.screenHeight = injector->ScreenHeight();
    if (s.screenWidth <= s.camera->PixelWidth() && s.screenHeight <= s.camera->PixelHeight()) {
        const auto planes = s.camera->FrustumPlanes();
        s.viewSides = std::array<engine::Plane, 4>{planes[0], planes[1], planes[2], planes[3]};
    }
    if (CharacterCamouflage* camo = s.spy->Camouflage(); camo && s.ui && s.ui->HUD()) {
        HyperCasualButton* button = s.ui->HUD()->CamouflageButton();
        if (button && camo->IsUnlocked() && !camo->IsCamouflaged() && !camo->IsRecovering()) s.camouflage = button;
    }
    s.spyPosition = s.spy->GetTransform().Position();
    s.map = factory->Map();
    if (s.map && s.map->Base()) s.base = s.map->Base()->GetTransform().Position();
    if (Backpack* backpack = s.spy->Backpack()) {
        // Full, or with no room for even the lightest person.
        s.backpackFull = backpack->IsFull() || !backpack->IsLowestCharacterWeightFits();
        s.backpackEmpty = backpack->IsEmpty();
        s.backpackWeight = backpack->CurrentItemsWeight();
        s.backpackSpace = backpack->MaxSpace();
        if (const auto* items = backpack->Items()) {
            for (const auto& item : items->Items) {
                if (!item) continue;
                s.carried += item->Count;
                s.carriedByKind[item->Id] += item->Count;
            }
        }
        // The people an accepted quest needs carry its icon.
        auto* quests = Service<IQuestsManager>(*s.locator);
        // What holds for every person of a kind is asked once per kind a frame.
        auto oncePerKind = [](auto ask) {
            return [ask, answers = std::array<std::optional<bool>, CharacterIdCount>{}](CharacterId kind) mutable {
                const auto index = static_cast<std::size_t>(kind);
                if (index >= answers.size()) return ask(kind);
                if (!answers[index]) answers[index] = ask(kind);
                return *answers[index];
            };
        };
        auto questTarget = oncePerKind([&](CharacterId kind) { return quests && quests->IsCharacterIsAnyQuestTarget(kind); });
        auto fits = oncePerKind([&](CharacterId kind) { return backpack->IsFits(kind); });
        std::vector<KnownCitizen>& knownPeople = KnownCitizens(s.map, *s.spy);
        s.citizens.reserve(knownPeople.size());
        for (KnownCitizen& known : knownPeople) {
            if (!known.near) continue;
            // Off the screen when last looked at, by more than anyone walks since (and a unit to spare): still off
            // it. Their objects lie all over memory, and most of the near people are off the screen.
            const double since = gameTime - known.seenTime;
            if (known.seenTime >= 0 && since < OffScreenRecheck &&
                s.OffScreen(known.seenAt, PersonSpeedLimit * static_cast<float>(since) + 1.0f)) {
                continue;
            }
            known.seenTime = -1;
            Citizen* citizen = known.citizen.Get();
            if (!citizen || !citizen->GetGameObject().ActiveInHierarchy()) continue;
            s.citizens.push_back(&known);
            const Vector3 at = citizen->GetTransform().Position();
            known.seenAt = at;
            known.seenTime = gameTime;
            // Far people are off the screen: the projection is kept for the near ones.
            if (FlatDistance(at, s.spyPosition) > ViewReach || !s.OnScreen(at)) continue;
            if (known.guard) {
                if (!citizen->IsRecruited()) s.guards.push_back(at);
                continue;
            }
            if (citizen->IsRecruited()) continue;
            s.people.push_back({citizen->GetGameObject().GetInstanceID(), at, fits(citizen->Id()), citizen->Id(),
                                questTarget(citizen->Id())});
            // What each kind pays, as the recruiting view above one of them shows it: the same for them all.
            if (const auto kind = static_cast<std::size_t>(citizen->Id()); kind < kindPay.size() && !kindPay[kind]) {
                kindPay[kind] = Pay(*citizen);
            }
        }
    }
    if (CharacterArrestMaker* arrest = s.spy->ArrestMaker()) s.held = arrest->IsHeld();
    // A giver's mark that shows calls: an exclamation for a quest to accept, a question for a reward. The givers
    // stand where their regions hold them, so no search of the scene finds them.
    for (const engine::Ref<Area>& area : s.map ? s.map->States() : NoAreas) {
        if (!area) continue;
        for (const engine::Ref<QuestGiverViewQuest>& known : area->QuestGiverViews()) {
            QuestGiverViewQuest* view = known.Get();
            if (!view || !view->GetGameObject().ActiveInHierarchy()) continue;
            const Vector3 at = view->GetTransform().Position();
            if (FlatDistance(at, s.spyPosition) > ViewReach || !s.OnScreen(at)) continue;
            // Seen, calling or not: a player remembers where a giver stands.
            s.giverSpots.push_back({GiverTarget(view->QuestId()), at});
            if (view->CurrentMarkVisibility() != QuestGiverView::MarkVisibility::Active ||
                view->CurrentCanvasType() != QuestGiverView::CanvasType::Button) {
                continue;
            }
            QuestGiverInfoBox* box = view->InfoBox();
            HyperCasualButton* open = box ? box->OpenPopupButton() : nullptr;
            s.givers.push_back({GiverTarget(view->QuestId()), at, open && FullyShown(*open) ? open : nullptr});
        }
    }
    SeeChoiceGivers(s);
    SeeArrows(s);
    if (Gang* gang = s.spy->Gang()) {
        const auto& members = gang->Members();
        s.gangMembers = static_cast<int>(members.size());
        // Each member is cast once: the same one keeps its place in the gang from frame to frame.
        gangCharacters.resize(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            IGangMember* member = members[i].member.Get();
            KnownMember& known = gangCharacters[i];
            if (known.member.Get() != member) known = {members[i].member, dynamic_cast<Character*>(member)};
            if (Character* character = member ? known.character : nullptr) {
                ++s.gangByKind[character->Id()];
                s.gang.push_back(character);
            }
        }
    }
}

bool GameBot::BeforeFrame(int frameNumber) {
    const auto start = std::chrono::steady_clock::now();
    frame = frameNumber;
    gameTime = playedFrames++ * static_cast<double>(FrameTime);
    finger.Step(frame);
    Sight sight;
    See(sight);
    Track(sight);
    CheckRestart(sight);
    CheckInvariants(sight);
    if (!failure) Plan(sight);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    planningSeconds += seconds;
    planningWorstSeconds = std::max(planningWorstSeconds, seconds);
    return !failure;
}

bool GameBot::RestartDue() const {
    return !failure && !restartCheck && restartAt >= 0 && gameTime >= restartAt && goal != Goal::Wait &&
           goal != Goal::CloseWindow;
}

void GameBot::BeforeRestart(const std::string& savedText) {
    const nlohmann::json saved = nlohmann::json::parse(savedText, nullptr, false);
    Written written{saved.is_object() && saved.contains(PlayerProgressManager::ProgressKey)
                        ? saved[PlayerProgressManager::ProgressKey]
                        : nlohmann::json(nullptr),
                    spyNow, currenciesNow, gameTime};
    if (written.record.is_null()) Fail("the focus loss before the restart wrote no record");
    restartCheck = std::move(written);
    restartAt = -1;
    // The frame the bot saw is not stepped: the restarted game's first one is.
    --playedFrames;
    lives.push_back(frame - 1);
    ++restarts;
    finger.Lift(frame);
    Decide(goal, goalTarget, "restart", {{"restart", restarts}});
    // The life's input ends here; the next life's replays from the save written now.
    WriteScript();
    engine::AtomicFile::Write((outputFolder / fmt::format("bot-restart-{}-save.json", restarts)).string(), savedText);
}

void GameBot::AfterRestart(engine::InputInjector& newInjector) {
    injector = &newInjector;
    finger.Rebind(newInjector);
    ++life;
    goal = Goal::Wait;
    goalTarget = 0;
    path.clear();
    pathTime = -1e9;
    explorePoint.reset();
    stillSince = -1;
    tapName.clear();
    tapTime = -1;
    tapTries = 0;
    recruited.clear();
    citizens.clear();
    citizensFoundAt = -1000;
    // The panels and arrows found were the old world's, their handles reading none: the new ones are found now.
    panelsFoundAt = -1000;
    readMission = {};
    arrowsFoundAt = -1000;
    wasHeld = false;
    wasGameOver = false;
    skippedUntil.clear();
}

void GameBot::CheckRestart(const Sight& s) {
    if (s.spy) spyNow = s.spyPosition;
    if (!s.currencies.empty()) currenciesNow = s.currencies;
    // A restart is planned once per region, at a random moment of its play.
    if (!restartCheck && restartAt < 0 && s.spy && s.controlOn &&
        (restarts == 0 || regionsCaptured.size() > restartStage)) {
        restartStage = regionsCaptured.size();
        restartAt = gameTime + std::uniform_real_distribution<double>(20.0, 60.0)(random);
    }
    if (!restartCheck || !s.spy || !s.controlOn) return;
    // Play is back: the record read back is the one written, and the spy and the balances are where they were.
    const Written written = std::move(*restartCheck);
    restartCheck.reset();
    auto* progress = s.locator->GetService<IPlayerProgressManager>();
    nlohmann::json readBack = nullptr;
    if (progress) {
        PlayerProgress copy = progress->PlayerProgress();
        readBack = engine::ToJson(copy);
    }
    MatchCountdowns(written.record, readBack, gameTime - written.at);
    if (readBack != written.record) {
        Fail("the record read back after restart " + std::to_string(restarts) +
             " differs from the one written at the focus loss: " + nlohmann::json::diff(written.record, readBack).dump());
        return;
    }
    if (FlatDistance(written.spy, s.spyPosition) > 0.5f) {
        Fail(fmt::format("after restart {} the spy stands at ({:.2f}, {:.2f}), not where it was ({:.2f}, {:.2f})",
                         restarts, s.spyPosition.x, s.spyPosition.z, written.spy.x, written.spy.z));
        return;
    }
    if (written.currencies != s.currencies) {
        Fail(fmt::format("after restart {} the balances are not the ones before it", restarts));
        return;
    }
    lastCurrencies = s.currencies;
    Decide(Goal::Wait, 0, "restart checked", {{"restart", restarts}});
}

void GameBot::AfterFrame(double seconds) { frameSeconds.push_back(seconds); }

void GameBot::Track(const Sight& s) {
    bool changed = false;
    if (s.spy && s.controlOn) sawPlay = true;
    for (KnownCitizen* known : s.citizens) {
        const bool now = known->citizen->IsRecruited();
        if (now == known->recruited) continue;
        if (now) ++recruits;
        known->recruited = now;
        recruited[known->citizen->GetGameObject().GetInstanceID()] = now;
    }
    if (s.held && !wasHeld) ++arrests;
    wasHeld = s.held;
    if (s.gameOver && !wasGameOver) ++deaths;
    wasGameOver = s.gameOver;
    // The regions as the region window and the map show them, once a second; a capture is never undone.
    if (s.map && frame % 60 == 0) {
        for (const auto& area : s.map->States()) {
            if (!area) continue;
            const std::string name = ToString(area->Id());
            const bool known = std::any_of(regionsCaptured.begin(), regionsCaptured.end(),
                                           [&](const nlohmann::json& r) { return r["name"] == name; });
            if (area->IsCaptured() && !known) {
                regionsCaptured.push_back({{"name", name}, {"gameTime", gameTime}});
                changed = true;
            } else if (!area->IsCaptured() && known) {
                Fail("the captured region " + name + " is no longer captured");
            }
        }
        const std::size_t end = endAtRegions > 0 ? static_cast<std::size_t>(endAtRegions) : s.map->States().size();
        // The game's end is its last region captured and the chain done.
        const bool chainDone = endAtRegions > 0 || (!s.mission && chainEnded);
        if (!finished && end > 0 && regionsCaptured.size() >= end && chainDone) {
            finished = true;
            Decide(goal, goalTarget, "finished", {{"regions", regionsCaptured.size()}});
        }
    }
    if (!restartCheck && !s.currencies.empty() && s.currencies != lastCurrencies) {
        nlohmann::json point = {{"gameTime", gameTime}};
        for (std::size_t i = 0; i < s.currencies.size(); ++i) point[ToString(Currencies[i])] = s.currencies[i];
        if (!lastCurrencies.empty()) {
            const std::string reason = ChangeReason(s);
            if (reason.empty()) {
                Fail(fmt::format("the currencies changed from {} to {} with no delivery, purchase, reward or choice "
                                 "to explain it (backpack weight {} then {}, last tap '{}' {:.1f} s before)",
                                 nlohmann::json(lastCurrencies).dump(), nlohmann::json(s.currencies).dump(),
                                 lastBackpackWeight, s.backpackWeight, lastTapName, gameTime - lastTapTime));
            }
            if (reason == "delivery") {
                ++deliveries;
                lastDeliveryAt = gameTime;
                shopAfterDelivery = true;
                CheckGrowth(s);
            }
            point["reason"] = reason;
            currencyTimeline.push_back(point);
        }
        lastCurrencies = s.currencies;
        changed = true;
    }
    // The gang as it was before this frame's delivery: a change of its size is a recruit or a delivery.
    if (s.gang.size() != gangBefore.size()) gangBefore.assign(s.gang.begin(), s.gang.end());
    if (TrackMission(s)) changed = true;
    if (s.spy && frame % 60 == 0) {
        visits[Cell(s.spyPosition)] = gameTime;
        NotePay(s);
    }
    if (s.spy && s.backpackWeight != lastBackpackWeight) {
        lastBackpackWeight = s.backpackWeight;
        changed = true;
    }
    if (changed || !sawPlay) lastChangeTime = gameTime;
}

bool GameBot::TrackMission(const Sight& s) {
    const std::string id = s.mission ? ToString(s.mission->Id) : "";
    // None live: before the chain starts (again, after a restart), or after its last mission, which is then
    // completed.
    bool lastDone = false;
    if (s.chainDone) chainEnded = true;
    if (!s.mission && missionValue) {
        auto* missions = s.locator ? Service<IMissionsManager>(*s.locator) : nullptr;
        lastDone = s.spy && missions && missions->IsMissionCompleted(*missionValue);
    }
    if (id == missionId || (!s.mission && !lastDone)) {
        // The live one within its kind's budget.
        if (s.mission && gameTime - missionSince > MissionBudget(s.mission->ScriptName())) {
            Fail(fmt::format("the mission {} ({}) is not done after {:.0f} game seconds, its kind's budget", id,
                             s.mission->ScriptName(), MissionBudget(s.mission->ScriptName())));
        }
        return false;
    }
    // The one before is done: the chain moved on, or ended. Those it passed within the frame (done already, or
    // done at once) are done too.
    if (!missionId.empty()) {
        missionsCompleted.push_back({{"mission", missionId}, {"kind", missionKindName}, {"gameTime", gameTime}});
        Decide(goal, goalTarget, "mission completed", {{"mission", missionId}});
        // To the live one, or with the chain done to its end.
        const MissionsConfig* chain = s.chain;
        int passedUpTo = s.mission ? s.missionIndex : -1;
        if (s.chainDone && chain) passedUpTo = static_cast<int>(chain->Configs().size());
        for (int i = missionIndex + 1; chain && missionIndex >= 0 && i < passedUpTo; ++i) {
            const MissionConfig* passed = chain->Configs()[static_cast<std::size_t>(i)].Get();
            if (!passed) continue;
            missionsCompleted.push_back(
                {{"mission", ToString(passed->Id)}, {"kind", passed->ScriptName()}, {"gameTime", gameTime}});
        }
    }
    if (s.chain) chainLength = static_cast<int>(s.chain->Configs().size());
    chainEnded = s.chainDone || (lastDone && missionIndex + 1 >= chainLength);
    if (s.mission && s.missionIndex < missionIndex) {
        Fail(fmt::format("the chain went back from mission {} (#{}) to {} (#{})", missionId, missionIndex, id,
                         s.missionIndex));
    }
    missionId = id;
    missionValue = s.mission ? std::optional<MissionId>(s.mission->Id) : std::nullopt;
    missionKindName = s.mission ? s.mission->ScriptName() : "";
    missionIndex = std::max(missionIndex, s.missionIndex);
    missionSince = gameTime;
    return true;
}

double GameBot::MissionBudget(const std::string& kind) {
    // Game seconds a good player needs at most: earning for upgrades and experience takes longest.
    static const std::map<std::string, double> budgets = {
        {"RecruitMission", 600},         {"EscortMission", 600},         {"UpgradeSkillMission", 900},
        {"GetExperienceMission", 1500},  {"AcceptQuestMission", 600},    {"QuestProgressMission", 1200},
        {"CollectQuestRewardMission", 600}, {"AcceptChoiceMission", 900}};
    const auto it = budgets.find(kind);
    return it != budgets.end() ? it->second : 1200;
}

std::string GameBot::ChangeReason(const Sight& s) const {
    bool rose = false, fell = false;
    for (std::size_t i = 0; i < s.currencies.size() && i < lastCurrencies.size(); ++i) {
        rose = rose || s.currencies[i] > lastCurrencies[i];
        fell = fell || s.currencies[i] < lastCurrencies[i];
    }
    // Paid at the base: the backpack's people claimed at once (one recruited at the base is claimed in the frame
    // it joins, and the weight shows no change).
    const bool atBase = s.base && FlatDistance(*s.base, s.spyPosition) <= BaseReach;
    if (rose && !fell && ((lastBackpackWeight > 0 && s.backpackWeight < lastBackpackWeight) || atBase)) return "delivery";
    // A tap's effect shows within the time a tap is confirmed in.
    if (lastTapName.empty() || gameTime - lastTapTime > TapConfirmTime) return {};
    if (lastTapEffect == TapEffect::Spends) return fell && !rose ? "purchase" : "";
    // A window's or popup's button: a quest's reward, a completed window's, a choice's outcome.
    if (lastTapEffect == TapEffect::Gone) return "reward from the " + lastTapName;
    return {};
}

void GameBot::CheckGrowth(const Sight& s) {
    // The people just sent into the base walk in before they go: their number follows the backpack's room, which
    // upgrades raise within a region, so their objects are not counted while they may still be on their way.
    for (const engine::Ref<Character>& person : gangBefore) {
        if (person && std::find(s.gang.begin(), s.gang.end(), person.Get()) == s.gang.end()) {
            sentIn.push_back({person, gameTime});
        }
    }
    std::erase_if(sentIn, [&](const SentIn& sent) { return !sent.person || gameTime - sent.at > WalkInTime; });
    std::size_t walkingIn = 0;
    for (const SentIn& sent : sentIn) walkingIn += sent.person->GetComponentsInChildren<engine::Transform>(true).size();
    const std::size_t all = engine::World::Get().ObjectCount();
    const std::size_t objects = all - std::min(walkingIn, all);
    const std::size_t routines = engine::World::Get().Routines().Count();
    Decide(goal, goalTarget, "delivered", {{"objects", objects}, {"walkingIn", walkingIn}, {"routines", routines}});
    // Counted afresh in each region and each life: the first deliveries, and those of its first minutes, set
    // the level, while the region's people still spawn.
    if (growthStage != regionsCaptured.size() || growthLife != life) {
        growthStage = regionsCaptured.size();
        growthLife = life;
        growthDeliveries = 0;
        growthSince = gameTime;
        objectsLevel = routinesLevel = 0;
    }
    // A region opened by the capture fills with its people for a while.
    if (++growthDeliveries <= GrowthSettleDeliveries || gameTime - growthSince < GrowthSettleTime) {
        objectsLevel = std::max(objectsLevel, objects);
        routinesLevel = std::max(routinesLevel, routines);
        return;
    }
    auto grown = [](std::size_t now, std::size_t level) {
        return static_cast<double>(now) > level * (1.0 + GrowthAllowed) + GrowthSlack;
    };
    if (grown(objects, objectsLevel) || grown(routines, routinesLevel)) {
        Fail(fmt::format("at delivery {} in this region the game holds {} objects and {} routines, against {} and {} "
                         "at its first deliveries",
                         growthDeliveries, objects, routines, objectsLevel, routinesLevel));
    }
}

void GameBot::CheckInvariants(const Sight& s) {
    if (engine::Log::ErrorCount() > 0) {
        Fail("the game logged an error");
        return;
    }
    if (!s.spy) return;
    if (s.backpackWeight > s.backpackSpace + 0.0001f) {
        Fail(fmt::format("the backpack carries {} of its {}", s.backpackWeight, s.backpackSpace));
        return;
    }
    if (s.gangMembers > s.carried) {
        Fail(fmt::format("the gang has {} members but the backpack carries {}", s.gangMembers, s.carried));
        return;
    }
    for (const auto& [kind, count] : s.gangByKind) {
        const auto carried = s.carriedByKind.find(kind);
        if (carried == s.carriedByKind.end() || carried->second < count) {
            Fail(fmt::format("the gang has {} {} but the backpack carries {}", count, ToString(kind),
                             carried == s.carriedByKind.end() ? 0 : carried->second));
            return;
        }
    }
    // Once a second: the spy stands in no wall (a static body taller than a step, at the spy's height, around
    // its centre), and on the navigation mesh, within its agent's radius.
    if (frame % 60 == 0) {
        std::vector<const engine::Collider*> bodies;
        std::vector<engine::Footprint> outlines;
        const engine::Vector2 at = engine::Flat(s.spyPosition);
        engine::PhysicsWorld::Get().FindStaticBodies(at, at, bodies, outlines);
        // Two checks in a row: a building's pop (the base's at a delivery, held while a popup pauses the world)
        // swells its body over the spy for a moment without the spy being in a wall.
        int insideNow = 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const engine::Footprint& outline = outlines[i];
            if (outline.Contains(at) && outline.top > s.spyPosition.y + WallHeight &&
                outline.bottom < s.spyPosition.y + 1.0f) {
                insideNow = bodies[i]->GetGameObject().GetInstanceID();
                if (insideNow != insideLastCheck) continue;
                const engine::Transform* parent = bodies[i]->GetTransform().Parent();
                Fail(fmt::format("the spy at ({:.2f}, {:.2f}) stands inside the collider of '{}{}'", s.spyPosition.x,
                                 s.spyPosition.z, parent ? parent->GetGameObject().Name() + "/" : "",
                                 bodies[i]->GetGameObject().Name()));
                return;
            }
        }
        insideLastCheck = insideNow;
        engine::NavMeshHit hit;
        if (!engine::NavMesh::Get().SamplePosition(s.spyPosition, hit, 2.0f) ||
            FlatDistance(hit.position, s.spyPosition) > 0.5f) {
            Fail(fmt::format("the spy at ({:.2f}, {:.2f}, {:.2f}) is off the navigation mesh", s.spyPosition.x,
                             s.spyPosition.y, s.spyPosition.z));
            return;
        }
    }
    if (sawPlay && gameTime - lastChangeTime > WatchdogTime) {
        Fail(fmt::format("no currency, mission or backpack change in {} game seconds ({} people in sight)", WatchdogTime,
                         s.people.size()));
    }
}

void GameBot::Plan(const Sight& s) {
    if (finger.Swiping()) return;
    // A tap waits for its effect: the window's button gone.
    if (tapTime >= 0) {
        auto id = [](HyperCasualButton* b) { return b ? b->GetGameObject().GetInstanceID() : 0; };
        std::uint64_t balance = 0;
        for (std::uint64_t amount : s.currencies) balance += amount;
        bool confirmed = false;
        switch (tapEffect) {
            case TapEffect::Gone: confirmed = id(s.button) != tapButton && id(s.camouflage) != tapButton &&
                                              id(s.tutorialButton) != tapButton &&
                                              id(s.upgradesClose) != tapButton && id(s.questClaim) != tapButton &&
                                              id(s.choiceOk) != tapButton &&
                                              (!s.questOpen || id(s.questClose) != tapButton); break;
            case TapEffect::Opens: confirmed = s.upgradesOpen; break;
            case TapEffect::OpensQuest: confirmed = s.questOpen; break;
            case TapEffect::OpensChoices: confirmed = s.choicesOpen; break;
            case TapEffect::OpensOutcome: confirmed = s.outcomeShown; break;
            case TapEffect::Spends: confirmed = balance < tapBalance; break;
        }
        if (confirmed) {
            Decide(Goal::CloseWindow, 0, "tap confirmed", {{"button", tapName}});
            if (tapName == ChoiceOkName) ++choicesAnswered;
            if (tapEffect == TapEffect::Spends) purchases.push_back({{"upgrade", tapName}, {"gameTime", gameTime}});
            tapTime = -1;
            tapTries = 0;
            tapName.clear();
        } else if (gameTime - tapTime < TapConfirmTime) {
            return;
        }
    }
    // A tutorial waits for the control it marks; nothing else takes a tap meanwhile.
    if (s.tutorialMark) {
        const bool spends = dynamic_cast<HyperCasualButtonPrice*>(s.tutorialMark) != nullptr;
        TapButton(*s.tutorialMark, s.tutorialMarkName.c_str(), spends ? TapEffect::Spends : TapEffect::Gone,
                  s.currencies);
        return;
    }
    // The upgrades popup: the row to buy, then close it.
    if (s.upgradesOpen) {
        if (s.upgradeToBuy &&
            (TapButton(*s.upgradeToBuy, s.upgradeToBuyName.c_str(), TapEffect::Spends, s.currencies) ||
             ScrollTo(*s.upgradeToBuy, s.upgradeToBuyName.c_str()))) {
            return;
        }
        if (s.upgradesClose) {
            TapButton(*s.upgradesClose, "upgrades popup's close");
        }
        return;
    }
    // A tutorial waits for the tap its hand shows.
    if (s.tutorialButton) {
        TapButton(*s.tutorialButton, "tutorial's marked button");
        return;
    }
    // The quest popup: claim the reward when it offers it, else close it (its first close shows the target).
    if (s.questOpen) {
        if (s.questClaim) {
            // Its reward claimed, the giver has nothing more.
            if (TapButton(*s.questClaim, "quest popup's claim")) takenQuests.erase(questGiver);
        } else if (s.questClose) {
            TapButton(*s.questClose, "quest popup's close");
        }
        return;
    }
    if (s.choicesOpen) {
        AnswerChoice(s);
        return;
    }
    if (s.button) {
        TapButton(*s.button, s.buttonName);
        return;
    }
    // After a delivery, a look at what the upgrades cost.
    if (shopAfterDelivery && s.controlOn && s.backpackEmpty && s.upgradesButton) {
        shopAfterDelivery = false;
        if (TapButton(*s.upgradesButton, "upgrades button", TapEffect::Opens)) return;
    }
    if (!s.spy || !s.camera || !s.controlOn || s.held) {
        if (finger.IsDown()) finger.Lift(frame);
        if (goal != Goal::Wait) Decide(Goal::Wait, 0, "lift");
        goal = Goal::Wait;
        stillSince = -1;
        return;
    }
    // A guard near: camouflage when it is ready, else away from it.
    if (AvoidGuards(s)) return;
    // A quest giver that calls: to its side, then its info box's open button.
    const Sight::Giver* giver = nullptr;
    for (const auto& g : s.givers) {
        if (Skipped(g.id)) continue;
        if (!giver || FlatDistance(g.position, s.spyPosition) < FlatDistance(giver->position, s.spyPosition)) giver = &g;
    }
    if (giver) {
        explorePoint.reset();
        if (giver->choice && giver->open &&
            TapButton(*giver->open, "choice giver's open button", TapEffect::OpensChoices)) {
            return;
        }
        if (!giver->choice && giver->open &&
            TapButton(*giver->open, "quest giver's open button", TapEffect::OpensQuest)) {
            takenQuests[giver->id] = {giver->position, gameTime};
            questGiver = giver->id;
            return;
        }
        if (FlatDistance(giver->position, s.spyPosition) <= GiverStandDistance) {
            // A box that stays covered or shut: the giver waits a while.
            if (goal != Goal::Quest || goalTarget != giver->id || lastAction != "stand") giverStandSince = gameTime;
            if (gameTime - giverStandSince > GiverWait) {
                skippedUntil[giver->id] = gameTime + SkipTime;
                Decide(Goal::Quest, giver->id, "skip target", {{"for", SkipTime}});
                goal = Goal::Wait;
                return;
            }
            Stand(Goal::Quest, giver->id);
        } else {
            WalkTo(s, giver->position, Goal::Quest, giver->id);
        }
        return;
    }
    // With the backpack empty, back by a giver whose quest it took, now and then, once the HUD's quest list shows
    // the quest done: its reward waits.
    auto* quests = s.locator ? Service<IQuestsManager>(*s.locator) : nullptr;
    auto done = [&](int id) {
        Quest* quest = quests ? quests->GetQuest(static_cast<QuestId>(-100 - id)) : nullptr;
        return quest && quest->Data().GetState() == Quest::State::Completed;
    };
    // Once on the way it keeps going, whatever it meets (a guard, a full backpack).
    for (auto& [id, taken] : takenQuests) {
        const bool onTheWay = questTrip == id;
        if (!onTheWay && (!s.backpackEmpty || gameTime - taken.visitedAt < QuestRevisitTime || !done(id))) continue;
        if (Skipped(id) || FlatDistance(taken.position, s.spyPosition) <= GiverStandDistance * 2) {
            taken.visitedAt = gameTime;
            if (onTheWay) questTrip = 0;
            continue;
        }
        explorePoint.reset();
        questTrip = id;
        WalkTo(s, taken.position, Goal::Quest, id);
        return;
    }
    if (GoToGiverAway(s)) return;
    // The nearest person that fits, of the kind the mission asks for when one is in sight.
    const Sight::Person* nearest = nullptr;
    // Looking for a giver the bot takes no one else, until the search has gone long without anything to show.
    const bool searchOnly = s.searching && gameTime - lastChangeTime < SearchQuietLimit;
    if (!s.backpackFull) {
        // What the mission asks for first, then what a quest needs.
        auto wanted = [&](const Sight::Person& p) {
            return s.missionKind && p.kind == *s.missionKind ? 2 : p.questTarget ? 1 : 0;
        };
        for (const auto& person : s.people) {
            if (!person.fits || Skipped(person.id)) continue;
            // Looking for a giver, the bot takes only people on its way.
            if (searchOnly && !wanted(person) && FlatDistance(person.position, s.spyPosition) > SearchRecruitReach) {
                continue;
            }
            const bool closer = !nearest || FlatDistance(person.position, s.spyPosition) <
                                                FlatDistance(nearest->position, s.spyPosition);
            if (!nearest || wanted(person) > wanted(*nearest) || (wanted(person) == wanted(*nearest) && closer)) {
                nearest = &person;
            }
        }
    }
    // Nobody a quest needs in sight: along the quest's arrow to where they are, stopping for no one else (the
    // recruiter takes people passed by on its own).
    const bool wantedInSight = nearest && (nearest->questTarget || (s.missionKind && nearest->kind == *s.missionKind));
    // The arrow hides once the spy comes near the place it points to (its people may still be off the screen): the
    // bot goes on to that place and waits there a while for the people to come, rather than turning back at the
    // edge (where the arrow shows again).
    if (s.questArrow) {
        questArrowSeenAt = gameTime;
        questArrowAt = *s.questArrow;
    }
    const bool arrived = !s.questArrow && gameTime - questArrowSeenAt < QuestArrowWait;
    if (!s.backpackFull && !wantedInSight && (s.questArrow || arrived) && !Skipped(QuestArrowTarget)) {
        explorePoint.reset();
        if (s.questArrow || FlatDistance(questArrowAt, s.spyPosition) > QuestArrowArrival) {
            WalkTo(s, questArrowAt, Goal::Quest, QuestArrowTarget);
        } else {
            Stand(Goal::Quest, QuestArrowTarget);
        }
        return;
    }
    // After the chain nothing is asked for: a player recruits where the people pay most, the recruiter taking
    // whom it meets on the way there. A trip starts with half the backpack free at least (nearly full, a recruit
    // that starts and falls through on the way fills and frees it by turns); once on the way it goes on to the
    // region's centre: its edge, where two regions meet, decides nothing.
    if (!s.mission && !s.backpackFull && !wantedInSight && !Skipped(RichRegionTarget)) {
        if (richTrip < 0 && s.backpackWeight <= s.backpackSpace / 2) richTrip = RichRegion(s);
        const std::optional<Vector3> centre = richTrip >= 0 ? RegionCentre(s, richTrip) : std::nullopt;
        if (centre && FlatDistance(*centre, s.spyPosition) > RichRegionArrival) {
            explorePoint.reset();
            WalkTo(s, *centre, Goal::Explore, RichRegionTarget);
            return;
        }
    }
    richTrip = -1;
    // A person that slips out of the view for a moment is still walked to: the stuck detection, not the view,
    // decides when to give up on one.
    if (!nearest && !s.backpackFull && goal == Goal::Recruit && gameTime - personSeenAt < PersonMemory &&
        !Skipped(goalTarget)) {
        WalkTo(s, personAt, Goal::Recruit, goalTarget);
        return;
    }
    if (nearest) {
        personSeenAt = gameTime;
        personAt = nearest->position;
        explorePoint.reset();
        // People wander: once standing by one, the bot stays until it is a little farther off.
        const bool standingBy = goal == Goal::Recruit && goalTarget == nearest->id && lastAction == "stand";
        if (FlatDistance(nearest->position, s.spyPosition) <= RecruitStandDistance * (standingBy ? 1.6f : 1.0f)) {
            Stand(Goal::Recruit, nearest->id);
        } else {
            WalkTo(s, nearest->position, Goal::Recruit, nearest->id);
        }
        return;
    }
    // Come for a region's people and none in sight, with room left in the backpack: on round the region rather
    // than back to the base with a few.
    if (!s.mission && !s.backpackFull && s.backpackWeight <= s.backpackSpace / 2 && !Skipped(RegionLookTarget)) {
        const int region = RegionAt(s, s.spyPosition);
        if (region >= 0 && region == BestPaidRegion(s)) {
            if (!lookPoint || FlatDistance(*lookPoint, s.spyPosition) < SearchArrival) {
                if (lookPoint) visits[Cell(*lookPoint)] = gameTime;
                lookPoint = RegionLookPoint(s, region);
            }
            if (lookPoint) {
                explorePoint.reset();
                WalkTo(s, *lookPoint, Goal::Explore, RegionLookTarget);
                return;
            }
        }
    }
    // Looking for a giver far from the base, the bot goes back to deliver only now and then.
    if (!s.backpackEmpty && s.base &&
        (!searchOnly || (s.backpackFull && gameTime - lastDeliveryAt > SearchDeliveryInterval))) {
        explorePoint.reset();
        if (FlatDistance(*s.base, s.spyPosition) <= BaseStandDistance) {
            Stand(Goal::Deliver, -1);
        } else {
            WalkTo(s, *s.base, Goal::Deliver, -1);
        }
        return;
    }
    // Looking for a giver: on to the search's point, kept over the walks between.
    if (s.searching) {
        if (!searchPoint || FlatDistance(*searchPoint, s.spyPosition) < SearchArrival || Skipped(SearchTarget)) {
            // A point reached, or out of reach (behind a gate still shut), counts as seen.
            if (searchPoint) visits[Cell(*searchPoint)] = gameTime;
            skippedUntil.erase(SearchTarget);
            searchPoint = SearchPoint(s);
            if (searchPoint) {
                Decide(Goal::Explore, SearchTarget, "search point",
                       {{"point", {searchPoint->x, searchPoint->z}}, {"spy", {s.spyPosition.x, s.spyPosition.z}}});
            }
        }
        if (searchPoint) {
            WalkTo(s, *searchPoint, Goal::Explore, SearchTarget);
            return;
        }
    }
    // Nothing in sight: look around.
    if (!explorePoint || FlatDistance(*explorePoint, s.spyPosition) < 1.5f || Skipped(-2)) {
        skippedUntil.erase(-2);
        explorePoint = ExplorePoint(s.spyPosition);
    }
    if (explorePoint) WalkTo(s, *explorePoint, Goal::Explore, -2);
}

std::optional<Vector3> GameBot::ExplorePoint(Vector3 from) {
    std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
    for (int attempt = 0; attempt < 4; ++attempt) {
        const float a = angle(random);
        engine::NavMeshHit hit;
        ++pathQueries;
        if (engine::NavMesh::Get().SamplePosition(from + Vector3(std::cos(a), 0, std::sin(a)) * 15.0f, hit, 4.0f)) {
            return hit.position;
        }
    }
    return std::nullopt;
}

bool GameBot::TapButton(HyperCasualButton& button, const char* name, TapEffect effect,
                        const std::vector<std::uint64_t>& balances) {
    auto* rect = engine::RectTransform::Of(&button.GetTransform());
    engine::GameObject& object = button.GetGameObject();
    if (!rect || !FullyShown(button)) {
        if (finger.IsDown()) finger.Lift(frame);
        return false;
    }
    const std::optional<ScreenRect> screen = OnScreen(*rect);
    if (!screen) return false;
    const Vector2 low = screen->low, high = screen->high;
    const Vector2 at = screen->Centre();
    std::string hitName = "nothing";
    bool hitsButton = false;
    bool underTutorialMask = false;
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        std::vector<engine::RaycastResult> hits;
        events->RaycastAll(at, hits);
        if (!hits.empty() && hits.front().Target) {
            hitName = hits.front().Target->Name();
            underTutorialMask = hits.front().Target->GetComponentInParent<TutorialViewMask>() != nullptr;
            for (engine::Transform* t = &hits.front().Target->GetTransform(); t && !hitsButton; t = t->Parent()) {
                hitsButton = &t->GetGameObject() == &object;
            }
        }
    }
    // Something else over it (a scrolled-away row under its panel, another giver's box in front): a player
    // would not tap it there.
    if (!hitsButton && effect != TapEffect::Gone && effect != TapEffect::Opens) return false;
    // A tutorial's mask over it: a player waits until the tutorial marks the button (or lets the screen go).
    if (!hitsButton && underTutorialMask) return false;
    nlohmann::json details = {{"button", name}, {"at", {at.x, at.y}}, {"hit", hitName},
                              {"rect", {low.x, low.y, high.x, high.y}}};
    if (tapName == name && tapTries >= TapRetries) {
        Fail(fmt::format("tapping the {} at ({:.0f}, {:.0f}) in the rect ({:.0f}, {:.0f})-({:.0f}, {:.0f}) had no "
                         "effect {} times; the ray cast hit '{}'",
                         name, at.x, at.y, low.x, low.y, high.x, high.y, TapRetries, hitName));
        return false;
    }
    if (tapName != name) tapTries = 0;
    tapName = name;
    tapButton = object.GetInstanceID();
    tapEffect = effect;
    tapBalance = 0;
    for (std::uint64_t amount : balances) tapBalance += amount;
    ++tapTries;
    tapTime = gameTime;
    lastTapName = name;
    lastTapTime = gameTime;
    lastTapEffect = effect;
    goal = Goal::CloseWindow;
    finger.Tap(frame, at);
    Decide(Goal::CloseWindow, 0, "tap", details);
    return true;
}

bool GameBot::ScrollTo(HyperCasualButton& button, const char* name) {
    auto* scroll = button.GetGameObject().GetComponentInParent<engine::ScrollRect>();
    engine::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    engine::RectTransform* rect = engine::RectTransform::Of(&button.GetTransform());
    if (!viewport || !rect || !FullyShown(button)) return false;
    const std::optional<ScreenRect> view = OnScreen(*viewport);
    const std::optional<ScreenRect> row = OnScreen(*rect);
    if (!view || !row || (row->low.y >= view->low.y && row->high.y <= view->high.y)) return false;
    const int id = button.GetGameObject().GetInstanceID();
    // A swipe that did not move the row: the list is stuck, and the row is out of a player's reach.
    if (id == scrolledButton && std::abs(row->Centre().y - scrolledFrom) < 1.0f) {
        if (++scrollStalls >= TapRetries) {
            Fail(fmt::format("swiping the list {} times did not bring the {} at y {:.0f} into its view ({:.0f}-{:.0f})",
                             TapRetries, name, row->Centre().y, view->low.y, view->high.y));
            return false;
        }
    } else {
        scrollStalls = 0;
    }
    scrolledButton = id;
    scrolledFrom = row->Centre().y;
    // The row's centre to the view's, at most most of the view's height at a time, the finger inside the view.
    const float height = view->high.y - view->low.y;
    const float shift = std::clamp(view->Centre().y - row->Centre().y, -0.8f * height, 0.8f * height);
    const Vector2 from = view->Centre() - Vector2(0, shift * 0.5f);
    const Vector2 to = view->Centre() + Vector2(0, shift * 0.5f);
    finger.Swipe(frame, from, to);
    goal = Goal::CloseWindow;
    Decide(Goal::CloseWindow, 0, "swipe", {{"button", name}, {"from", {from.x, from.y}}, {"to", {to.x, to.y}}});
    return true;
}

void GameBot::Stand(Goal newGoal, int targetId) {
    if (finger.IsDown()) finger.Lift(frame);
    stillSince = -1;
    if (goal != newGoal || goalTarget != targetId || lastAction != "stand") {
        goal = newGoal;
        goalTarget = targetId;
        Decide(newGoal, targetId, "stand");
    }
}

void GameBot::WalkTo(const Sight& s, Vector3 target, Goal newGoal, int targetId) {
    const bool newTarget = goal != newGoal || goalTarget != targetId;
    if (newTarget) {
        goal = newGoal;
        goalTarget = targetId;
        replans = 0;
        path.clear();
        progressCheckTime = gameTime;
        progressStartDistance = FlatDistance(target, s.spyPosition);
    }
    // The path, again when the target moved or now and then, at most four queries a second.
    if ((path.empty() || FlatDistance(target, pathTarget) > 1.0f) && gameTime - pathTime >= PathInterval) {
        engine::NavMeshPath found;
        ++pathQueries;
        pathTime = gameTime;
        pathTarget = target;
        path.clear();
        if (engine::NavMesh::Get().CalculatePath(s.spyPosition, target, found) && found.corners.size() > 1) {
            path.assign(found.corners.begin() + 1, found.corners.end());
        } else {
            path.push_back(target);
        }
    }
    while (path.size() > 1 && FlatDistance(path.front(), s.spyPosition) < ArrivalDistance) path.erase(path.begin());
    const Vector3 waypoint = path.empty() ? target : path.front();

    // Stuck: too little progress in the window re-plans with a sidestep; too many re-plans skip the target.
    const float distance = FlatDistance(target, s.spyPosition);
    if (gameTime - progressCheckTime >= StuckWindow) {
        if (progressStartDistance - distance < StuckProgress && distance > ArrivalDistance) {
            ++replans;
            if (replans >= ReplansBeforeSkip) {
                skippedUntil[targetId] = gameTime + SkipTime;
                Decide(newGoal, targetId, "skip target", {{"for", SkipTime}});
                goal = Goal::Wait;
                finger.Lift(frame);
                return;
            }
            path.clear();
            pathTime = -1e9;
            const Vector2 ahead = s.ScreenDirection(s.spyPosition, waypoint);
            const float side = (random() & 1) ? 1.0f : -1.0f;
            sidestep = Vector2(-ahead.y * side, ahead.x * side);
            sidestepUntil = gameTime + 0.5;
            Decide(newGoal, targetId, "sidestep", {{"replans", replans}});
        }
        progressCheckTime = gameTime;
        progressStartDistance = distance;
    }
    // Standing still too long while pushing fails the run.
    const bool moved = FlatDistance(s.spyPosition, lastSpyPosition) > 0.001f;
    lastSpyPosition = s.spyPosition;
    if (moved || !finger.IsDown()) {
        stillSince = -1;
    } else if (stillSince < 0) {
        stillSince = gameTime;
    } else if (gameTime - stillSince > StillLimit) {
        Fail(fmt::format("the spy stood still for {} s while the finger pushed toward ({:.1f}, {:.1f})", StillLimit,
                         waypoint.x, waypoint.z));
        return;
    }

    const Vector2 direction = gameTime < sidestepUntil ? sidestep : s.ScreenDirection(s.spyPosition, waypoint);
    const bool wasHeld = finger.Held().has_value();
    PressChoice press;
    if (finger.WouldPress(direction)) press = ChoosePressPoint(direction);
    finger.Drag(frame, direction);
    if (newTarget || !wasHeld) {
        const Vector2 at = *finger.PressPoint();
        nlohmann::json details = {{"from", {at.x, at.y}}, {"toward", {waypoint.x, waypoint.z}}, {"distance", distance},
                                  {"hit", press.onScene ? "nothing" : press.avoided}};
        if (press.onScene && !press.avoided.empty()) details["avoided"] = press.avoided;
        Decide(newGoal, targetId, "drag", details);
    }
}

GameBot::PressChoice GameBot::ChoosePressPoint(Vector2 direction) {
    const float length = direction.Magnitude();
    const std::vector<Vector2> points = BotFinger::PressPoints(injector->ScreenWidth(), injector->ScreenHeight());
    // Up to two casts at each point: the ray casters are listed once for them all.
    std::optional<engine::RaycastBatch> casts;
    if (engine::EventSystem::Current()) casts.emplace();
    PressChoice choice;
    std::vector<engine::RaycastResult> hits;
    auto onUI = [&](Vector2 at) {
        hits.clear();
        if (casts) casts->RaycastAll(at, hits);
        if (!hits.empty() && choice.avoided.empty() && hits.front().Target) choice.avoided = hits.front().Target->Name();
        return !hits.empty();
    };
    // The joystick takes only a press on the scene, and a finger held over a UI element is not on the scene.
    for (const Vector2& press : points) {
        if (!onUI(press) && !onUI(press + direction / length * BotFinger::DragLength)) {
            finger.SetPressPoint(press);
            choice.onScene = true;
            return choice;
        }
    }
    finger.SetPressPoint(points.front());
    return choice;
}

void GameBot::Decide(Goal g, int targetId, const std::string& action, nlohmann::json details) {
    lastAction = action;
    nlohmann::json line = {{"frame", frame}, {"gameTime", gameTime}, {"goal", GoalName(static_cast<int>(g))},
                           {"target", targetId}, {"action", action}, {"spy", {Rounded(spyNow.x), Rounded(spyNow.z)}}};
    if (details.is_object()) line.update(details);
    decisions.push_back(line);
    lastDecisions.push_back(line);
    if (lastDecisions.size() > FailureLogLines) lastDecisions.pop_front();
}

void GameBot::Fail(const std::string& reason) {
    if (failure) return;
    failure = reason;
    finger.Lift(frame);
    Decide(goal, goalTarget, "fail", {{"reason", reason}});
    engine::Log::Error("Bot: the run fails at frame {}: {}", frame, reason);
}

void GameBot::Finish() {
    lives.push_back(frame);
    std::string log;
    for (const auto& line : decisions) log += line.dump() + "\n";
    engine::AtomicFile::Write((outputFolder / "bot-decisions.jsonl").string(), log);
    WriteScript();
    if (failure) {
        nlohmann::json report = {{"reason", *failure}, {"frame", frame}, {"lastDecisions", lastDecisions}};
        engine::AtomicFile::Write((outputFolder / "bot-failure.json").string(), report.dump(1) + "\n");
    }
}

void GameBot::WriteScript() const {
    const std::string name = life == 1 ? "bot-input.json" : fmt::format("bot-input-{}.json", life);
    engine::AtomicFile::Write((outputFolder / name).string(), finger.Script().dump(1) + "\n");
}

nlohmann::json GameBot::Report() const {
    std::vector<double> sorted = frameSeconds;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double t : sorted) total += t;
    const auto ms = [](double seconds) { return std::round(seconds * 1e6) / 1e3; };
    nlohmann::json frameTime = nullptr;
    if (!sorted.empty()) {
        frameTime = {{"meanMs", ms(total / sorted.size())},
                     {"p99Ms", ms(sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)])},
                     {"worstMs", ms(sorted.back())}};
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"outcome", failure ? "failed" : finished ? "finished" : "played"},
            {"failure", failure ? nlohmann::json(*failure) : nlohmann::json(nullptr)},
            {"gameMinutes", gameTime / 60.0},
            {"recruits", recruits},
            {"deliveries", deliveries},
            {"arrests", arrests},
            {"deaths", deaths},
            {"purchases", purchases},
            {"restarts", restarts},
            {"lives", lives},
            {"regionsCaptured", regionsCaptured},
            {"missionsCompleted", missionsCompleted},
            {"choicesAnswered", choicesAnswered},
            {"mission", missionId.empty() ? nlohmann::json(nullptr) : nlohmann::json(missionId)},
            {"currencies", currencyTimeline},
            {"pathQueries", pathQueries},
            {"planningMeanUs", frameSeconds.empty() ? 0.0 : std::round(planningSeconds / frameSeconds.size() * 1e7) / 10},
            {"planningWorstUs", std::round(planningWorstSeconds * 1e7) / 10},
            {"pathQueriesPerSecond", gameTime > 0 ? std::round(pathQueries / gameTime * 100) / 100 : 0.0},
            {"frameTime", frameTime},
            {"realSeconds", total},
            {"peakMemoryKiB", usage.ru_maxrss}};
}

const std::vector<GameBot::KnownArrow>& GameBot::KnownArrows(Spy& spy) const {
    if (frame - arrowsFoundAt >= CitizenSearchInterval || frame < arrowsFoundAt) {
        arrowsFoundAt = frame;
        arrows.clear();
        for (Indicator* arrow : spy.GetGameObject().GetComponentsInChildren<Indicator>()) {
            arrows.push_back({arrow, dynamic_cast<IndicatorQuest*>(arrow), dynamic_cast<IndicatorToChoice*>(arrow),
                              dynamic_cast<IndicatorToQuest*>(arrow)});
        }
    }
    return arrows;
}

void GameBot::SeeChoicesPopup(Sight& s) const {
    ChoicesPopup* popup = s.ui ? s.ui->ChoicesPopup() : nullptr;
    if (!popup || !popup->IsOpen()) return;
    s.choicesOpen = true;
    ChoicesOutcomeGroup* outcome = popup->OutcomeGroup();
    s.outcomeShown = outcome && outcome->GetGameObject().ActiveInHierarchy();
    if (s.outcomeShown) {
        if (HyperCasualButton* ok = outcome->OkButton(); ok && FullyShown(*ok)) s.choiceOk = ok;
        return;
    }
    // The first answer open to a tap: the rows below the list's fold are swiped into view first.
    for (const auto& item : popup->Items()) {
        HyperCasualButton* button = item ? item->Button() : nullptr;
        if (button && FullyShown(*button)) {
            s.choiceAnswer = button;
            return;
        }
    }
}

void GameBot::SeeChoiceGivers(Sight& s) const {
    for (const engine::Ref<Area>& area : s.map ? s.map->States() : NoAreas) {
        if (!area) continue;
        for (const engine::Ref<ChoiceGiverSpawner>& known : area->ChoiceGiverSpawners()) {
            ChoiceGiverSpawner* spawner = known.Get();
            if (!spawner || !spawner->GetGameObject().ActiveInHierarchy()) continue;
            const Vector3 at = spawner->GetTransform().Position();
            if (FlatDistance(at, s.spyPosition) > ViewReach || !s.OnScreen(at)) continue;
            const int id = ChoiceGiverTarget(spawner->Id());
            // Away: the countdown above its place shows when it is back.
            if (spawner->IsTimerActive()) {
                if (auto* timer = spawner->GetComponent<TimerRealtime>()) {
                    s.away.push_back({id, at, timer->CurrentRemainingTimeSeconds()});
                }
                continue;
            }
            QuestGiverViewChoices* view = spawner->GetQuestGiverViewChoices();
            if (!view || !view->GetGameObject().ActiveInHierarchy() ||
                view->CurrentMarkVisibility() != QuestGiverView::MarkVisibility::Active ||
                view->CurrentCanvasType() != QuestGiverView::CanvasType::Button) {
                continue;
            }
            QuestGiverInfoBox* box = view->InfoBox();
            HyperCasualButton* open = box ? box->OpenPopupButton() : nullptr;
            s.givers.push_back({id, at, open && FullyShown(*open) ? open : nullptr, true});
        }
    }
}

void GameBot::SeeArrows(Sight& s) const {
    // An arrow to a giver, while its icons show: a choice giver a mission sends the spy to, or a quest's.
    for (const KnownArrow& known : KnownArrows(*s.spy)) {
        Indicator* arrow = known.arrow.Get();
        if (!arrow || !arrow->Target() || !arrow->GetGameObject().ActiveInHierarchy() || !arrow->Icons() ||
            !arrow->Icons()->IsShown()) {
            continue;
        }
        int target = 0;
        // An accepted quest's: where the people it needs are, or the base to bring them to.
        if (IndicatorQuest* quest = known.quest; quest && quest->GetQuest()) {
            if (!s.questArrow) s.questArrow = arrow->Target()->Position();
            continue;
        }
        if (IndicatorToChoice* choice = known.toChoice; choice && choice->Spawner()) {
            target = ChoiceGiverTarget(choice->Spawner()->Id());
        } else if (IndicatorToQuest* quest = known.toQuestGiver; quest && quest->GetQuest()) {
            target = GiverTarget(quest->GetQuest()->Config().Id);
        } else {
            continue;
        }
        if (s.arrow) continue;
        s.arrow = arrow->Target()->Position();
        s.arrowTarget = target;
    }
}

void GameBot::AnswerChoice(const Sight& s) {
    if (s.choiceOk) {
        TapButton(*s.choiceOk, ChoiceOkName);
        return;
    }
    // The popup animates in, or the outcome page does: the bot waits.
    if (s.choiceAnswer && !TapButton(*s.choiceAnswer, ChoiceAnswerName, TapEffect::OpensOutcome, s.currencies)) {
        ScrollTo(*s.choiceAnswer, ChoiceAnswerName);
    }
}

bool GameBot::GoToGiverAway(const Sight& s) {
    for (const auto& away : s.away) awayGivers[away.id] = {away.position, gameTime + away.seconds};
    // A giver in sight again: the bot has seen it back (or still away, its countdown renewed above).
    for (const auto& giver : s.givers) {
        awayGivers.erase(giver.id);
        if (awayTrip == giver.id) awayTrip = 0;
    }
    if (s.arrow && !Skipped(s.arrowTarget)) {
        explorePoint.reset();
        WalkTo(s, *s.arrow, Goal::Quest, s.arrowTarget);
        return true;
    }
    // Looking for a giver: first by the givers seen before the mission began.
    for (const auto& [id, at] : s.giverSpots) giverSpots[id] = {at, gameTime};
    if (s.searching && !s.backpackFull) {
        const std::pair<const int, GiverSpot>* spot = nullptr;
        for (const auto& entry : giverSpots) {
            if (entry.second.seenAt >= missionSince || Skipped(entry.first)) continue;
            if (!spot || FlatDistance(entry.second.position, s.spyPosition) <
                             FlatDistance(spot->second.position, s.spyPosition)) {
                spot = &entry;
            }
        }
        if (spot && FlatDistance(spot->second.position, s.spyPosition) <= GiverStandDistance * 2) {
            // Been there and looked: not the giver the mission asks for.
            giverSpots[spot->first].seenAt = gameTime;
        } else if (spot) {
            explorePoint.reset();
            WalkTo(s, spot->second.position, Goal::Quest, spot->first);
            return true;
        }
    }
    // A trip starts with the backpack empty; once on the way it keeps going, whoever the recruiter takes on the
    // way (with a Student taken by the base it used to turn back, deliver, set out again, and so on).
    for (auto it = awayGivers.begin(); it != awayGivers.end(); ++it) {
        const bool onTheWay = awayTrip == it->first;
        if (!onTheWay && (!s.backpackEmpty || gameTime < it->second.backAt)) continue;
        if (Skipped(it->first)) {
            if (onTheWay) awayTrip = 0;
            continue;
        }
        // Come by and not calling: whatever it was, the bot stops waiting for it.
        if (FlatDistance(it->second.position, s.spyPosition) <= GiverStandDistance * 2) {
            if (onTheWay) awayTrip = 0;
            awayGivers.erase(it);
            return false;
        }
        awayTrip = it->first;
        explorePoint.reset();
        WalkTo(s, it->second.position, Goal::Quest, it->first);
        return true;
    }
    return false;
}

bool GameBot::Skipped(int id) const {
    const auto it = skippedUntil.find(id);
    return it != skippedUntil.end() && it->second > gameTime;
}

std::pair<int, int> GameBot::Cell(Vector3 at) {
    return {static_cast<int>(std::floor(at.x / SearchCell)), static_cast<int>(std::floor(at.z / SearchCell))};
}

std::optional<Vector3> GameBot::SearchPoint(const Sight& s) {
    // A grid over every region open to the spy (as the map shows them); of its points on the navigation mesh,
    // the one in the cell the spy was in longest ago (or never), the nearest of equals.
    const Vector3 from = s.spyPosition;
    std::vector<Vector3> candidates;
    if (s.map) {
        for (const auto& area : s.map->States()) {
            if (!area || area->CurrentAreaState() == Area::AreaState::Locked) continue;
            const Vector3 centre = area->GetTransform().Position();
            for (int x = -1; x <= 1; ++x) {
                for (int z = -1; z <= 1; ++z) candidates.push_back(centre + Vector3(x, 0, z) * SearchGrid);
            }
        }
    }
    std::vector<Vector3> points;
    for (const Vector3& candidate : candidates) {
        engine::NavMeshHit hit;
        ++pathQueries;
        if (engine::NavMesh::Get().SamplePosition(candidate, hit, 4.0f)) points.push_back(hit.position);
    }
    const std::optional<Vector3> best = LeastVisited(points, from);
    return best ? best : ExplorePoint(from);
}

std::optional<Vector3> GameBot::LeastVisited(const std::vector<Vector3>& points, Vector3 from) const {
    // The point in the cell the spy was in longest ago (or never), the nearest of equals.
    std::optional<Vector3> best;
    double bestVisit = 0;
    for (const Vector3& point : points) {
        const auto cell = visits.find(Cell(point));
        const double visit = cell == visits.end() ? -1e9 : cell->second;
        if (!best || visit < bestVisit || (visit == bestVisit && FlatDistance(point, from) < FlatDistance(*best, from))) {
            best = point;
            bestVisit = visit;
        }
    }
    return best;
}

float GameBot::Pay(const Citizen& person) {
    const EnemyConfig* config = person.Config();
    const Currency* experience = nullptr;
    if (!config || config->Weight <= 0 || !config->Reward.TryGet(CurrencyId::Experience, experience) || !experience) {
        return 0;
    }
    return static_cast<float>(experience->Amount()) / config->Weight;
}

int GameBot::RegionAt(const Sight& s, Vector3 at) {
    if (!s.map) return -1;
    const auto& areas = s.map->States();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i]) continue;
        const Vector3 centre = areas[i]->GetTransform().Position();
        if (std::abs(at.x - centre.x) <= RegionHalfSize && std::abs(at.z - centre.z) <= RegionHalfSize) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameBot::NotePay(const Sight& s) {
    for (const auto& person : s.people) {
        const int region = RegionAt(s, person.position);
        if (region < 0) continue;
        const auto kind = static_cast<std::size_t>(person.kind);
        RegionPay& pay = regionPay[region];
        pay.sum += kind < kindPay.size() ? kindPay[kind].value_or(0) : 0;
        ++pay.count;
    }
}

const Area* GameBot::AreaAt(const Sight& s, int region) {
    if (!s.map || region < 0 || static_cast<std::size_t>(region) >= s.map->States().size()) return nullptr;
    return s.map->States()[static_cast<std::size_t>(region)].Get();
}

double GameBot::MeanPay(int region) const {
    const auto it = regionPay.find(region);
    if (it == regionPay.end() || it->second.count < RichRegionSamples) return -1.0;
    return it->second.sum / it->second.count;
}

int GameBot::BestPaidRegion(const Sight& s) const {
    if (!s.map) return -1;
    const auto& areas = s.map->States();
    int best = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        if (!areas[i] || areas[i]->CurrentAreaState() == Area::AreaState::Locked) continue;
        const int region = static_cast<int>(i);
        if (MeanPay(region) > 0 && (best < 0 || MeanPay(region) > MeanPay(best))) best = region;
    }
    return best;
}

int GameBot::RichRegion(const Sight& s) const {
    const int best = BestPaidRegion(s);
    const int here = RegionAt(s, s.spyPosition);
    if (best < 0 || best == here || MeanPay(best) <= std::max(0.0, MeanPay(here)) * RichRegionMargin) return -1;
    return best;
}

const GameBot::RegionGrid& GameBot::GridOf(const Sight& s, int region) {
    // A 3x3 grid over the region, on the navigation mesh, looked up once; its middle point is the centre.
    auto [grid, isNew] = regionGrids.try_emplace(region);
    if (const Area* area = isNew ? AreaAt(s, region) : nullptr) {
        const Vector3 centre = area->GetTransform().Position();
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                engine::NavMeshHit hit;
                ++pathQueries;
                if (engine::NavMesh::Get().SamplePosition(centre + Vector3(x, 0, z) * SearchGrid, hit, 4.0f)) {
                    grid->second[static_cast<std::size_t>((x + 1) * 3 + z + 1)] = hit.position;
                }
            }
        }
    }
    return grid->second;
}

std::optional<Vector3> GameBot::RegionLookPoint(const Sight& s, int region) {
    std::vector<Vector3> points;
    for (const std::optional<Vector3>& point : GridOf(s, region)) {
        if (point) points.push_back(*point);
    }
    return LeastVisited(points, s.spyPosition);
}

std::optional<Vector3> GameBot::RegionCentre(const Sight& s, int region) { return GridOf(s, region)[4]; }

bool GameBot::AvoidGuards(const Sight& s) {
    // An arrest costs what the backpack carries: with nothing in it the bot walks on.
    if (gameTime < passGuardsUntil || s.carried == 0) return false;
    for (const Vector3& guard : s.guards) {
        if (FlatDistance(guard, s.spyPosition) >= GuardKeepAway) continue;
        if (s.camouflage && TapButton(*s.camouflage, "camouflage button")) return true;
        // Back and forth between a guard and the way past it: a player runs past.
        avoidSeconds = gameTime - lastAvoidAt > AvoidGap ? 0 : avoidSeconds + (gameTime - lastAvoidAt);
        lastAvoidAt = gameTime;
        if (avoidSeconds > AvoidLimit) {
            avoidSeconds = 0;
            passGuardsUntil = gameTime + PassGuardsTime;
            Decide(Goal::Avoid, 0, "pass guards", {{"for", PassGuardsTime}});
            return false;
        }
        const Vector3 away = s.spyPosition + Ground(s.spyPosition - guard).Normalized() * GuardKeepAway;
        WalkTo(s, away, Goal::Avoid, 0);
        return true;
    }
    return false;
}

void GameBot::MatchCountdowns(const nlohmann::json& written, nlohmann::json& readBack, double seconds) {
    // The camouflage's time and its recovery count down each frame (the recovery's start moves with it).
    constexpr double Slack = 0.05;
    for (const char* path : {"/CamoSkill/RecoveryTime/value", "/CamoSkill/CamouflageTime/value"}) {
        const nlohmann::json::json_pointer at(path);
        if (!written.contains(at) || !readBack.contains(at) || !written[at].is_number() || !readBack[at].is_number()) {
            continue;
        }
        const double before = written[at].get<double>(), after = readBack[at].get<double>();
        if (after <= before + Slack && after >= before - seconds - Slack) readBack[at] = written[at];
    }
    const nlohmann::json::json_pointer start("/CamoSkill/RecoveryStartTime");
    if (written.contains(start) && readBack.contains(start) && written[start].is_number_integer() &&
        readBack[start].is_number_integer()) {
        const double ticks = static_cast<double>(readBack[start].get<std::int64_t>() - written[start].get<std::int64_t>());
        if (ticks >= 0 && ticks <= (seconds + Slack) * 1e7) readBack[start] = written[start];
    }
}
