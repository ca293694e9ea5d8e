#pragma once
// A player that plays the game headless, one frame at a time, only through the input injector: it looks at
// what the main camera shows and the HUD's and windows' state, plans with the navigation mesh, and acts with
// one finger (BotFinger). Every frame it checks the game's invariants; a broken one, a stuck spy or a game
// that stops moving ends the run with a report.
#include <cstdint>
#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <unordered_set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Bot/BotFinger.h"
#include "game/GameScripts/Characters/Core/CharacterId.h"
#include "game/GameScripts/Missions/Core/MissionId.h"
#include "game/GameScripts/PlayerUpgrades/UpgradeId.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class InputInjector;
class Camera;
}  // namespace engine
class Character;
class Area;
class Citizen;
class IGangMember;
class Map;
class MissionConfig;
class MissionsConfig;
class Indicator;
class IndicatorQuest;
class IndicatorToChoice;
class IndicatorToQuest;
class UIPopup;
class UIWindow;
class HyperCasualButton;
class Spy;
class ServicesLocator;

class GameBot {
public:
    // Figures the watchdog and the stuck detection work with, in game seconds and world units.
    static constexpr float StuckWindow = 3.0f;
    static constexpr float StuckProgress = 0.5f;
    static constexpr int ReplansBeforeSkip = 3;
    static constexpr float SkipTime = 60.0f;
    static constexpr float StillLimit = 30.0f;
    static constexpr float WatchdogTime = 300.0f;
    static constexpr float TapConfirmTime = 1.0f;
    static constexpr int TapRetries = 3;
    static constexpr float PathInterval = 0.25f;  // at most four path queries a second
    static constexpr std::size_t FailureLogLines = 200;
    static constexpr int CitizenSearchInterval = 30;  // frames
    static constexpr int PeopleSearchInterval = 600;  // frames: the whole scene's search for people
    static constexpr int PanelSearchInterval = 300;   // frames: the whole scene's search for popups and windows
    // Farther than the view reaches, by more than the spy and a person running toward each other cover
    // between two looks at the people.
    static constexpr float NearMargin = 15.0f;
    // Faster than anyone in the city walks or runs (world units a second): a person off the screen by more than
    // this covers since it was last looked at is still off it. Looked at again at least this often (seconds).
    static constexpr float PersonSpeedLimit = 15.0f;
    static constexpr double OffScreenRecheck = 0.5;
    // Object and routine counts at a delivery may rise this much (a share and a few) over the most of the
    // region's first deliveries (at least three, over its first three game minutes).
    static constexpr int GrowthSettleDeliveries = 3;
    static constexpr double GrowthSettleTime = 180;
    static constexpr double GrowthAllowed = 0.05;
    static constexpr double GrowthSlack = 8;
    // Longer than the people sent into the base take to walk in from the base's trigger.
    static constexpr double WalkInTime = 10;
    // A static body taller than this above the spy's feet is a wall it must never stand in.
    static constexpr float WallHeight = 0.5f;

    // The decision log and the injected input go into the folder.
    GameBot(engine::InputInjector& injector, std::uint32_t seed, std::filesystem::path outputFolder);
    ~GameBot();

    // Before the frame's input sampling (frame: the engine's count of the frame about to run). False once the
    // run has to end: a failure.
    bool BeforeFrame(int frame);
    // After the frame, with its real duration.
    void AfterFrame(double seconds);
    bool Failed() const { return failure.has_value(); }
    // The run's end: the regions asked for captured (0: every region of the map, the game's end).
    void EndAtRegions(int count) { endAtRegions = count; }
    bool Finished() const { return finished; }

    // Once in each region, at a random moment of play, the bot has the game restarted in process as a phone
    // would (focus loss, world reset, start-up from the data directory). RestartDue says when; the run then
    // calls BeforeRestart with the record written at the focus loss (the save file's text) and AfterRestart
    // with the new world's injector. Once play is back the bot checks that the record read back is the one
    // written and that play goes on from where it was.
    bool RestartDue() const;
    void BeforeRestart(const std::string& savedText);
    void AfterRestart(engine::InputInjector& newInjector);
    // Writes the decision log and the input script; the report then is final.
    void Finish();
    // The run's report for the summary's "bot" section.
    nlohmann::json Report() const;

private:
    enum class Goal { Wait, CloseWindow, Recruit, Deliver, Explore, Avoid, Quest };
    struct Sight;

    void See(Sight& sight) const;
    // A service of the locator: looked up once per locator, whose registry is fixed once it is made (a restart
    // makes a new one); a behaviour service then reads none once its object is gone, as the locator's entry does.
    template <class T>
    T* Service(ServicesLocator& locator) const;
    struct KnownServices;
    mutable std::unique_ptr<KnownServices> knownServices;
    struct KnownCitizen {
        engine::Ref<Citizen> citizen;
        bool guard;
        bool recruited;  // as last seen: the recruit count follows its changes
        bool near;       // near enough at the last look to come into the view before the next
        // Where it stood, active, when last looked at, and when (game seconds; negative: none to go by).
        engine::Vector3 seenAt;
        double seenTime = -1;
    };
    // The people of the scene: searched every ten seconds, and between, the spawn points' and the gang's looked at
    // a few times a second; each look marks the ones near the spy, the only ones seen until the next.
    std::vector<KnownCitizen>& KnownCitizens(Map* map, Spy& spy) const;
    void MarkNearCitizens(engine::Vector3 spy) const;
    void FindPanels() const;
    // The arrows on the spy, searched as seldom as the people, each with what kind of arrow it is.
    struct KnownArrow {
        engine::Ref<Indicator> arrow;
        IndicatorQuest* quest;            // an accepted quest's, toward its people or the base
        IndicatorToChoice* toChoice;      // toward a choice giver
        IndicatorToQuest* toQuestGiver;  // toward a quest's giver
    };
    const std::vector<KnownArrow>& KnownArrows(Spy& spy) const;
    // The choices popup's answer or OK, the choice givers on the screen and the arrows to givers off it.
    void SeeChoicesPopup(Sight& sight) const;
    void SeeChoiceGivers(Sight& sight) const;
    void SeeArrows(Sight& sight) const;
    // Answers the open choices popup: an answer, then the outcome page's OK.
    void AnswerChoice(const Sight& sight);
    // With the backpack empty, back to a giver whose countdown is over, or along an arrow to a giver; true
    // when it walks.
    bool GoToGiverAway(const Sight& sight);
    // What a person pays for its room in the backpack, and where the people seen paid most.
    static float Pay(const Citizen& person);
    static int RegionAt(const Sight& sight, engine::Vector3 at);
    void NotePay(const Sight& sight);
    static const Area* AreaAt(const Sight& sight, int region);
    double MeanPay(int region) const;
    int BestPaidRegion(const Sight& sight) const;
    int RichRegion(const Sight& sight) const;
    using RegionGrid = std::array<std::optional<engine::Vector3>, 9>;
    const RegionGrid& GridOf(const Sight& sight, int region);
    std::optional<engine::Vector3> RegionLookPoint(const Sight& sight, int region);
    std::optional<engine::Vector3> LeastVisited(const std::vector<engine::Vector3>& points, engine::Vector3 from) const;
    std::optional<engine::Vector3> RegionCentre(const Sight& sight, int region);
    void CheckInvariants(const Sight& sight);
    // What explains the change of the currencies since the last frame, as the player saw it: a delivery, a
    // purchase or a window's reward; empty when nothing does.
    std::string ChangeReason(const Sight& sight) const;
    // At a delivery: the counts of objects and routines against the region's first deliveries.
    void CheckGrowth(const Sight& sight);
    // Follows the mission chain: a completion, the chain's order, the live mission's budget. True on a change.
    bool TrackMission(const Sight& sight);
    static double MissionBudget(const std::string& kind);
    void Plan(const Sight& sight);
    // What confirms a tap: the button no longer offered (its window closed), the upgrades popup open, or the
    // balances lower than at the tap (a purchase).
    enum class TapEffect { Gone, Opens, Spends, OpensQuest, OpensChoices, OpensOutcome };
    // False when the button cannot be tapped yet (hidden, animating in, not interactable).
    bool TapButton(HyperCasualButton& button, const char* name, TapEffect effect = TapEffect::Gone,
                   const std::vector<std::uint64_t>& balances = {});
    // Swipes the list the button sits in to bring it into the list's view; false when it is in view already.
    bool ScrollTo(HyperCasualButton& button, const char* name);
    // Sets the finger's press point for a drag along the direction: the first whose press and hold land on the
    // scene (else the first). Says whether one does, and what the ray cast hit at the points passed over.
    struct PressChoice {
        bool onScene = true;
        std::string avoided;
    };
    PressChoice ChoosePressPoint(engine::Vector2 direction);
    void WalkTo(const Sight& sight, engine::Vector3 target, Goal goal, int targetId);
    void Stand(Goal goal, int targetId);
    void Fail(const std::string& reason);
    void Decide(Goal goal, int targetId, const std::string& action, nlohmann::json details = {});
    std::optional<engine::Vector3> ExplorePoint(engine::Vector3 from);
    // Where to look for what the mission asks for: into the parts of the city the spy saw longest ago.
    std::optional<engine::Vector3> SearchPoint(const Sight& sight);
    static std::pair<int, int> Cell(engine::Vector3 at);
    // Away from a guard near (or camouflage), unless guards keep the spy from its way: true when it acts.
    bool AvoidGuards(const Sight& sight);
    // A target given up on for a while.
    bool Skipped(int id) const;
    void Track(const Sight& sight);
    void CheckRestart(const Sight& sight);
    void WriteScript() const;

    engine::InputInjector* injector;
    BotFinger finger;
    std::mt19937 random;
    std::filesystem::path outputFolder;
    int frame = 0;
    long long playedFrames = 0;  // over every restart
    double gameTime = 0;

    // The restarts: one per region, at a random moment after the region's play began.
    std::size_t restartStage = 0;  // regions captured when the last restart was planned
    double restartAt = -1;
    int restarts = 0;
    int life = 1;
    std::vector<int> lives;  // the frames each life of the game stepped, in order
    struct Written {
        nlohmann::json record;
        engine::Vector3 spy;
        std::vector<std::uint64_t> currencies;
        double at = 0;  // game time
    };
    std::optional<Written> restartCheck;
    // The countdowns of the record read back go on from the written ones while play comes back: within the game
    // time passed, they take the written values.
    static void MatchCountdowns(const nlohmann::json& written, nlohmann::json& readBack, double seconds);
    std::vector<std::uint64_t> currenciesNow;
    engine::Vector3 spyNow;

    // The current goal and how the walk to it goes.
    Goal goal = Goal::Wait;
    int goalTarget = 0;
    std::vector<engine::Vector3> path;
    engine::Vector3 pathTarget;
    double pathTime = -1e9;
    double progressCheckTime = 0;
    float progressStartDistance = 0;
    int replans = 0;
    double sidestepUntil = -1;
    engine::Vector2 sidestep;
    double stillSince = -1;
    engine::Vector3 lastSpyPosition;
    std::map<int, double> skippedUntil;  // target id -> game time
    std::optional<engine::Vector3> explorePoint;
    std::optional<engine::Vector3> searchPoint;
    // The person last walked to, and when it was last in sight.
    static constexpr float PersonMemory = 3.0f;
    double personSeenAt = -1e9;
    engine::Vector3 personAt;

    // Taps waiting for their effect.
    std::string tapName;
    int tapButton = 0;  // the tapped button's object, until its effect shows
    TapEffect tapEffect = TapEffect::Gone;
    std::uint64_t tapBalance = 0;
    bool shopAfterDelivery = false;
    nlohmann::json purchases = nlohmann::json::array();  // upgrade and game time
    double tapTime = -1;
    int tapTries = 0;
    // The last tap, kept after its confirmation: it explains the change of currencies it causes.
    std::string lastTapName;
    double lastTapTime = -1e9;
    TapEffect lastTapEffect = TapEffect::Gone;
    // The counts of objects and routines at the region's first deliveries.
    std::size_t growthStage = 0;
    int growthLife = 0;
    int growthDeliveries = 0;
    double growthSince = 0;
    std::size_t objectsLevel = 0, routinesLevel = 0;
    // The gang's members as last seen before a change of its size, and those sent into the base, when.
    std::vector<engine::Ref<Character>> gangBefore;
    struct SentIn {
        engine::Ref<Character> person;
        double at;
    };
    std::vector<SentIn> sentIn;
    // The last swipe: the row it was for and where the row stood; swipes that moved nothing.
    int scrolledButton = 0;
    float scrolledFrom = 0;
    int scrollStalls = 0;

    // What the watchdog and the report follow.
    std::vector<std::uint64_t> lastCurrencies;
    float lastBackpackWeight = 0;
    double lastChangeTime = 0;
    bool wasHeld = false;
    // The static body the spy stood inside at the last wall check, or 0.
    int insideLastCheck = 0;
    bool sawPlay = false;
    int recruits = 0;
    int deliveries = 0;
    double lastDeliveryAt = -1e9;
    int arrests = 0;
    int deaths = 0;
    bool wasGameOver = false;
    nlohmann::json regionsCaptured = nlohmann::json::array();  // name and game time, in order
    // The live mission (none: before the chain starts or after it ends), its place in the chain and its start.
    std::string missionId;
    std::optional<MissionId> missionValue;
    std::string missionKindName;
    int missionIndex = -1;
    bool chainEnded = false;  // its last mission completed
    int chainLength = 0;
    // Time spent walking away from guards, and the walks past them.
    double avoidSeconds = 0;
    double lastAvoidAt = -1e9;
    double passGuardsUntil = -1e9;
    double missionSince = 0;
    nlohmann::json missionsCompleted = nlohmann::json::array();  // mission, kind and game time, in order
    int pathQueries = 0;
    std::map<int, bool> recruited;  // instance id -> seen recruited
    // The people of the scene as last searched.
    mutable std::vector<KnownCitizen> citizens;
    mutable int citizensFoundAt = -1000;
    mutable int spawnsLookedAt = -1000;
    mutable std::unordered_set<int> knownCitizenIds;
    // Each spawn point's people as the last look met them, and whether each was known then: one met again and
    // known since is passed over without reading its object. Forgotten at each whole search.
    struct LookedPerson {
        engine::Ref<Character> person;
        bool known = false;
    };
    mutable std::vector<std::vector<LookedPerson>> lookedPoints;
    // The UI's popups and windows, shown or not, as last searched.
    mutable std::vector<engine::Ref<UIPopup>> popups;
    mutable std::vector<engine::Ref<UIWindow>> windows;
    mutable int panelsFoundAt = -1000;
    // The live mission's config as last read: its place in the chain, the kind of person and the upgrade it
    // asks for, and whether it sends the bot looking for a giver.
    struct ReadMission {
        const MissionConfig* config = nullptr;
        const MissionsConfig* chain = nullptr;
        int index = -1;
        std::optional<CharacterId> kind;
        bool searching = false;
        std::optional<UpgradeId> upgrade;
    };
    mutable ReadMission readMission;
    mutable int panelTreesLookedAt = -1000;
    // The top objects of the trees that held popups and windows at the whole scene's last search.
    mutable std::vector<engine::Ref<engine::GameObject>> popupTrees, windowTrees;
    // Givers whose quest the bot took, where they stood, and when it last went by: it goes back to claim.
    struct TakenQuest {
        engine::Vector3 position;
        double visitedAt;
    };
    std::map<int, TakenQuest> takenQuests;
    int questTrip = 0;  // the giver the bot is on its way back to
    int awayTrip = 0;   // the away giver the bot is on its way to, its countdown over
    double questArrowSeenAt = -1e9;
    engine::Vector3 questArrowAt;  // where the arrow pointed when last seen
    int questGiver = 0;  // the giver whose info box the bot last opened
    // Choice givers seen away behind their countdown: where they stand and when the countdown they showed ends.
    struct AwayGiver {
        engine::Vector3 position;
        double backAt;
    };
    std::map<int, AwayGiver> awayGivers;
    mutable std::vector<KnownArrow> arrows;
    // The gang's members as the last frame cast them to characters, by their place in the gang.
    struct KnownMember {
        engine::Ref<IGangMember> member;
        Character* character = nullptr;
    };
    mutable std::vector<KnownMember> gangCharacters;
    mutable int arrowsFoundAt = -1000;
    int choicesAnswered = 0;
    struct RegionPay {
        double sum = 0;
        int count = 0;
    };
    std::map<int, RegionPay> regionPay;  // by the region's place in the map's list: the pay of the people seen there
    int richTrip = -1;  // the region the bot is on its way to, for its people's pay
    std::map<int, RegionGrid> regionGrids;
    mutable std::array<std::optional<float>, CharacterIdCount> kindPay;  // by kind, once one of it was seen
    std::optional<engine::Vector3> lookPoint;  // where it looks for people in the region it came to
    std::map<std::pair<int, int>, double> visits;  // the game time the spy was last in each cell of the city
    // Quest givers seen, and when last.
    struct GiverSpot {
        engine::Vector3 position;
        double seenAt;
    };
    std::map<int, GiverSpot> giverSpots;
    double giverStandSince = 0;
    nlohmann::json currencyTimeline = nlohmann::json::array();
    std::vector<double> frameSeconds;
    // The bot's own time before each frame: its sum and its worst frame.
    double planningSeconds = 0;
    double planningWorstSeconds = 0;
    std::optional<std::string> failure;
    int endAtRegions = 0;
    bool finished = false;

    nlohmann::json decisions = nlohmann::json::array();  // every line, written at the end
    std::deque<nlohmann::json> lastDecisions;
    std::string lastAction;
};
