// What the chain's missions name must be in the rest of the content: the quests and their givers, the choice
// givers, people to recruit in a region open by then, and experience amounts that capture a region.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Catalogue.h"
#include "engine/assets/Manifest.h"
#include "engine/core/GameObject.h"
#include "engine/data/Cloning.h"
#include "game/GameScripts/Experience/ExperienceConfig.h"
#include "game/GameScripts/Levels/Area.h"
#include "game/GameScripts/Levels/AreasConfig.h"
#include "game/GameScripts/Levels/Map.h"
#include "game/GameScripts/Missions/Configs/AcceptChoiceMissionConfig.h"
#include "game/GameScripts/Missions/Configs/AcceptQuestMissionConfig.h"
#include "game/GameScripts/Missions/Configs/CollectQuestRewardMissionConfig.h"
#include "game/GameScripts/Missions/Configs/EscortMissionConfig.h"
#include "game/GameScripts/Missions/Configs/GetExperienceMissionConfig.h"
#include "game/GameScripts/Missions/Configs/QuestProgressMissionConfig.h"
#include "game/GameScripts/Missions/Configs/RecruitMissionConfig.h"
#include "game/GameScripts/Missions/Core/MissionsConfig.h"
#include "game/GameScripts/Quests/QuestGiverViewQuest.h"
#include "game/GameScripts/Quests/QuestsConfig.h"
#include "GameScripts/Levels/RegionsFixture.h"

namespace {

// The content the checks read.
struct ChainContent {
    // The pointers are borrowed: SetUp fills them from the loaded configs, and Replace may point
    // an entry at a mission the test owns. Copying this struct copies pointers, not missions or
    // the city. The order matters, because MissionTargetFaults adds up experience along it.
    std::vector<const MissionConfig*> chain;
    QuestsConfig* quests = nullptr;  // its look-up is not const
    const Map* city = nullptr;
    const AreasConfig* areas = nullptr;
    const ExperienceConfig* experience = nullptr;
};

// Tries the three quest mission kinds in turn and returns the address of the field inside the
// mission, so the result lives as long as the mission does. Null means the mission is of none of
// these kinds, and the caller then skips the quest checks.
const QuestId* QuestOf(const MissionConfig& mission) {
    if (const auto* m = dynamic_cast<const AcceptQuestMissionConfig*>(&mission)) return &m->QuestId;
    if (const auto* m = dynamic_cast<const QuestProgressMissionConfig*>(&mission)) return &m->QuestId;
    if (const auto* m = dynamic_cast<const CollectQuestRewardMissionConfig*>(&mission)) return &m->QuestId;
    return nullptr;
}

// Works as QuestOf does, for the two kinds that name people: null tells the caller that there is
// no spawn point to look for.
const CharacterId* PeopleOf(const MissionConfig& mission) {
    if (const auto* m = dynamic_cast<const RecruitMissionConfig*>(&mission)) return &m->TargetCharacterId;
    if (const auto* m = dynamic_cast<const EscortMissionConfig*>(&mission)) return &m->TargetCharacterId;
    return nullptr;
}

// Goes in two steps: the region gives the experience level that captures it, and the experience
// config turns that level into the accumulated amount. OpenRegions and the experience mission
// check both use it, so they agree on what a capture costs.
float CaptureThreshold(const ChainContent& content, AreaId region) {
    return content.experience->GetAccumulatedExp(content.areas->GetExpLevelToCapture(region));
}

// The regions open with the experience reached: the first, each one captured and the one after each capture.
std::vector<AreaId> OpenRegions(const ChainContent& content, float reached) {
    std::vector<AreaId> open;
    // Starting true opens the first region whatever the experience is.
    bool previousCaptured = true;
    for (const auto& entry : content.areas->Configs()) {
        if (!previousCaptured) break;
        open.push_back(entry.Id);
        // Decides whether the next region opens. With thresholds of 100, 300 and 600 and 100
        // reached, the first region is captured, the second is opened but not captured, and the
        // loop stops before the third. An amount equal to the threshold counts as captured. The
        // walk relies on Configs() listing the regions in the order they open.
        previousCaptured = CaptureThreshold(content, entry.Id) <= reached;
    }
    return open;
}

// One spawn point in one of the regions is enough. An empty region list gives false.
bool HasSpawnPointIn(const ChainContent& content, CharacterId kind, const std::vector<AreaId>& regions) {
    return std::any_of(regions.begin(), regions.end(), [&](AreaId id) {
        const Area* area = content.city->GetState(id);
        // A region of the config that the city has no area for counts as having no spawn points,
        // instead of being dereferenced.
        return area && !area->GetCharacterSpawnPoints(kind).empty();
    });
}

// One line per fault, naming the mission, its kind, the field and what is wrong. A mission runs with the
// experience of the chain's experience missions before it: the least a player who reached it has.
std::vector<std::string> MissionTargetFaults(const ChainContent& content) {
    std::vector<std::string> faults;
    // Experience that the missions passed so far guarantee. It is raised at the end of an
    // iteration, so a mission is judged by what came before it and not by its own target.
    float reached = 0;
    for (const MissionConfig* mission : content.chain) {
        auto fault = [&](const std::string& what) {
            faults.push_back(fmt::format("{} ({}): {}", ToString(mission->Id), mission->ScriptName(), what));
        };
        if (const QuestId* quest = QuestOf(*mission)) {
            // Contains is asked before GetConfig, and the link is then checked for null, so an id
            // without an entry and an entry without a config give the same fault. The giver is
            // looked up only when both checks pass, which limits a mission to one quest fault.
            if (!content.quests->Contains(*quest) || !content.quests->GetConfig(*quest).Get()) {
                fault(fmt::format("QuestId {} has no entry in QuestsConfig", ToString(*quest)));
            } else if (!content.city->GetQuestGiverView(*quest)) {
                fault(fmt::format("QuestId {} has no giver in the city", ToString(*quest)));
            }
        }
        if (const auto* choice = dynamic_cast<const AcceptChoiceMissionConfig*>(mission)) {
            if (!content.city->GetChoiceGiverSpawner(choice->ChoiceGiverSpawnerId)) {
                fault(fmt::format("ChoiceGiverSpawnerId {} names no choice giver of the city", choice->ChoiceGiverSpawnerId));
            }
        }
        if (const CharacterId* kind = PeopleOf(*mission)) {
            // The regions are worked out anew for this mission, because the same people can be out
            // of reach early in the chain and within reach after a later experience mission.
            if (!HasSpawnPointIn(content, *kind, OpenRegions(content, reached))) {
                fault(fmt::format("TargetCharacterId {} has no spawn point in a region open by then", ToString(*kind)));
            }
        }
        if (dynamic_cast<const GetExperienceMissionConfig*>(mission)) {
            const auto& regions = content.areas->Configs();
            const bool captures = std::any_of(regions.begin(), regions.end(), [&](const AreaConfig& entry) {
                // Thresholds are floats and TargetSteps is compared as a whole number, so the
                // threshold is rounded first: 1199.6 matches a target of 1200.
                return std::lround(CaptureThreshold(content, entry.Id)) == mission->TargetSteps;
            });
            if (!captures) fault(fmt::format("TargetSteps {} is no region's capture threshold", mission->TargetSteps));
            // Taking the larger value keeps a later, smaller target from closing regions that are
            // already open.
            reached = std::max(reached, static_cast<float>(mission->TargetSteps));
        }
    }
    return faults;
}

// A mission of the kind with the id, one field set by set.
template <class Config, class Set>
std::function<std::unique_ptr<MissionConfig>()> Broken(MissionId id, Set set) {
    // Captures by value, since the returned function runs after this call has ended. A new mission
    // is built on each call. The fields that set leaves alone keep the defaults of Config, not the
    // values of the chain's own mission.
    return [id, set] {
        auto mission = std::make_unique<Config>();
        mission->Id = id;
        set(*mission);
        return std::unique_ptr<MissionConfig>(std::move(mission));
    };
}

// The chain, quests, regions and experience steps of the content, with its city cloned.
class MissionTargetsContent : public RegionsTest {
protected:
    void SetUp() override {
        RegionsTest::SetUp();
        // The manifest has to be in place before the catalogue is asked for the configs and the
        // city below.
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        auto configsHandle = engine::Catalogue::LoadAssetsAsync<engine::Object>("configs");
        configsHandle.WaitForCompletion();
        const MissionsConfig* missions = nullptr;
        for (engine::Object* asset : configsHandle.Results()) {
            if (auto* c = dynamic_cast<MissionsConfig*>(asset)) missions = c;
            if (auto* q = dynamic_cast<QuestsConfig*>(asset)) content.quests = q;
        }
        ASSERT_NE(missions, nullptr);
        ASSERT_NE(content.quests, nullptr);
        // Null links are refused here because the checks dereference each mission of the chain. A
        // fatal failure in SetUp also keeps the test body from running.
        for (const auto& link : missions->Configs()) {
            ASSERT_NE(link.Get(), nullptr);
            content.chain.push_back(link.Get());
        }
        const std::string guid = ContentDocument("configs/GameConfig.json")["City"];
        auto cityHandle = engine::Catalogue::LoadAssetAsync<engine::GameObject>(guid);
        cityHandle.WaitForCompletion();
        ASSERT_NE(cityHandle.Result(), nullptr);
        // The checks run on a clone, so the test that destroys a giver changes the clone and not
        // the loaded city asset.
        content.city = engine::Instantiate(*cityHandle.Result())->GetComponent<Map>();
        ASSERT_NE(content.city, nullptr);
        content.areas = areas;
        content.experience = experience;
    }
    void TearDown() override {
        engine::Catalogue::ClearTestSettings();
        RegionsTest::TearDown();
    }

    // The chain with the mission of the replacement's id replaced.
    void Replace(const MissionConfig& replacement) {
        // The loop variable is a reference to the pointer, so the assignment changes the chain
        // itself. The replacement is not copied and must outlive the chain's use of it. An id that
        // the chain lacks changes nothing.
        for (const MissionConfig*& mission : content.chain) {
            if (mission->Id == replacement.Id) mission = &replacement;
        }
    }

    ChainContent content;
};

// Comparing with an empty list, rather than checking a count, makes a failure print the fault
// lines themselves.
TEST_F(MissionTargetsContent, EveryMissionNamesWhatTheContentHoldsAndCanReachIt) {
    EXPECT_EQ(MissionTargetFaults(content), std::vector<std::string>());
}

TEST_F(MissionTargetsContent, EachBrokenTargetIsNamedWithItsMissionAndField) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<MissionConfig>()> make;  // replaces the chain's mission of its id
        // The whole expected line. The result must equal a list of just this one, so a replacement
        // that upsets a second check fails the case too.
        std::string fault;
    };
    // The values depend on the content: QuestIdCount must print as 13, the city must have no
    // choice giver 11, and 1234 must match no threshold. New quests, givers or experience steps
    // can call for other values here.
    const Case cases[] = {
        {"a quest without an entry",
         Broken<AcceptQuestMissionConfig>(MissionId::Quest1Accept,
                                          [](auto& m) { m.QuestId = static_cast<QuestId>(QuestIdCount); }),
         "Quest1Accept (AcceptQuestMission): QuestId 13 has no entry in QuestsConfig"},
        {"a choice giver the city lacks",
         Broken<AcceptChoiceMissionConfig>(MissionId::Choice1Accept, [](auto& m) { m.ChoiceGiverSpawnerId = 11; }),
         "Choice1Accept (AcceptChoiceMission): ChoiceGiverSpawnerId 11 names no choice giver of the city"},
        // Swimmers live in later regions only: the chain's first missions cannot find them.
        {"people of a region still locked",
         Broken<RecruitMissionConfig>(MissionId::FirstRecruiting,
                                      [](auto& m) { m.TargetCharacterId = CharacterId::Swimmer; }),
         "FirstRecruiting (RecruitMission): TargetCharacterId Swimmer has no spawn point in a region open by then"},
        {"an escort of people of a region still locked",
         Broken<EscortMissionConfig>(MissionId::FirstEscort, [](auto& m) { m.TargetCharacterId = CharacterId::Swimmer; }),
         "FirstEscort (EscortMission): TargetCharacterId Swimmer has no spawn point in a region open by then"},
        {"experience between two thresholds",
         Broken<GetExperienceMissionConfig>(MissionId::ReachLevel2, [](auto& m) { m.TargetSteps = 1234; }),
         "ReachLevel2 (GetExperienceMission): TargetSteps 1234 is no region's capture threshold"},
    };
    const ChainContent shipped = content;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's replacement. Its mission was destroyed when that iteration
        // ended, so the chain must be reset before it is read again.
        content = shipped;
        const auto broken = c.make();
        Replace(*broken);
        EXPECT_EQ(MissionTargetFaults(content), std::vector<std::string>{c.fault});
    }

    // A quest of the quests' content whose giver the city lacks fails each of its three missions.
    content = shipped;
    // This comes last because it cannot be undone by resetting content: shipped points to the same
    // cloned city, which stays without this giver.
    engine::Object::Destroy(&content.city->GetQuestGiverView(QuestId::FirstRecruits)->GetGameObject());
    Frames(1);
    const std::string noGiver = "QuestId FirstRecruits has no giver in the city";
    EXPECT_EQ(MissionTargetFaults(content),
              (std::vector<std::string>{"Quest1Accept (AcceptQuestMission): " + noGiver,
                                        "Quest1Progress (QuestProgressMission): " + noGiver,
                                        "Quest1Reward (CollectQuestRewardMission): " + noGiver}));
}

}  // namespace
