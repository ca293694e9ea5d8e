/*
 * Checks which level the generator spawns next, what it writes to the progress record, and when
 * the old level and its asset handle go. A test sets the record if it needs to, builds a generator
 * with MakeGenerator, which loads that record, then asks for a spawn and steps frames through
 * Spawned before it looks at the outcome. The last test leaves the scene out and drives the queues
 * alone, with plain integers as templates.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameScripts/Services/ProgressInMemory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/core/GameObject.h"
#include "game/GameScripts/Levels/Level.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"
#include "game/GameScripts/Services/LevelsGenerator/LevelsGeneratorCatalog.h"
#include "game/GameScripts/Services/SceneLoader/SceneLoader.h"

namespace {

// In the test content a level's name equals its guid, so the tests can compare spawned names with
// the strings given here.
std::vector<AssetRef> Refs(std::initializer_list<const char*> guids) {
    std::vector<AssetRef> refs;
    for (const char* guid : guids) refs.emplace_back(guid);
    return refs;
}

}  // namespace

class LevelsGeneratorTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // A fixed seed gives the random run the same shuffles on each execution.
        engine::Random::InitState(11);
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_TEST_DATA_DIR "/levels-content"));
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        locator->RegisterService<ISceneLoader>(std::make_unique<SceneLoader>());
        assets = locator->RegisterService<IAssetsProvider>(std::make_unique<AssetsProvider>());
    }

    // A generator on the runs, loaded from the record as at start-up.
    LevelsGeneratorCatalog& MakeGenerator(std::vector<AssetRef> starting, std::vector<AssetRef> random) {
        // The order matters: Load fits the saved index into the runs, so they must be filled
        // first, and it reads the progress service, which injection provides.
        generator = engine::GameObject::Create("Levels")->AddComponent<LevelsGeneratorCatalog>();
        generator->StartingLevelTemplatesQueue().levelTemplates = std::move(starting);
        generator->RandomLevelTemplatesQueue().levelTemplates = std::move(random);
        ServicesInjector::Inject(static_cast<engine::Component*>(generator), InjectionMethod::ClassHierarchy);
        generator->Load();
        return *generator;
    }
    // The level's name once the spawn completed and the old level is gone.
    std::string Spawned() {
        Frames(3);
        return generator->CurrentLevel() ? generator->CurrentLevel()->Name() : "none";
    }
    std::string Next() {
        // The task is dropped here, since Spawned steps the frames that complete it.
        generator->SpawnNextLevel();
        return Spawned();
    }
    static std::size_t LevelObjects() { return engine::GameObject::FindObjectsOfType<Level>(true).size(); }
    ::PlayerProgress& Record() { return progress->PlayerProgress(); }

    ProgressInMemory* progress = nullptr;
    AssetsProvider* assets = nullptr;
    LevelsGeneratorCatalog* generator = nullptr;
};

TEST_F(LevelsGeneratorTest, AFreshRecordPlaysTheStartingRunThenShuffledCyclesThatNeverRepeatTheLevelJustLeft) {
    MakeGenerator(Refs({"A", "B", "C"}), Refs({"X", "Y", "Z"}));
    // The saved index counts through both runs: 0 to 2 are A, B, C and 3 to 5 are X, Y, Z. A fresh
    // record stands at 0, and the generator advances before it spawns, so B comes first and A is
    // passed over.
    EXPECT_EQ(Next(), "B");
    EXPECT_EQ(Record().CurrentLevelIndex, 1);
    EXPECT_EQ(Next(), "C");
    const std::string first = Next();
    EXPECT_TRUE(first == "Y" || first == "Z") << first << ": the first advance moves past the random run's entry 0";
    const std::string second = Next();
    // The shuffle may give either order, so the pair is compared as a set. The index follows the
    // entry and not the order of play: Y is 3 + 1 = 4, Z is 3 + 2 = 5.
    EXPECT_EQ(std::set<std::string>({first, second}), std::set<std::string>({"Y", "Z"}));
    EXPECT_EQ(Record().CurrentLevelIndex, 3 + (second == "Y" ? 1 : 2));

    std::string last = second;
    std::set<std::string> seen;
    // Thirty spawns over three entries make about ten cycles, enough to test the joins, where a
    // new shuffle could otherwise begin with the level that ended the last one.
    for (int i = 0; i < 30; ++i) {
        const std::string level = Next();
        EXPECT_NE(level, last) << "spawn " << i;
        ASSERT_EQ(LevelObjects(), 1u) << "one level object at a time";
        seen.insert(level);
        last = level;
    }
    EXPECT_EQ(seen, std::set<std::string>({"X", "Y", "Z"}));
    EXPECT_EQ(generator->CurrentLevelNumber(), 1) << "only IncrementCurrentLevelNumber changes the number";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(LevelsGeneratorTest, TheSavedIndexResumesInTheRunItNamesAndFallsBackInsideTheStartingRun) {
    struct Case {
        std::int32_t saved;
        std::int32_t index;
        const char* respawned;
    };
    // An index of 4 is entry 4 - 3 = 1 of the random run, Y. One past both runs, such as 9, is
    // clamped into the starting run and gives 2, C, while a negative one gives 0, A. The two
    // extremes would expose arithmetic that wraps around.
    const std::vector<Case> cases = {{4, 4, "Y"}, {3, 3, "X"}, {9, 2, "C"}, {1, 1, "B"}, {-5, 0, "A"},
                                     {std::numeric_limits<std::int32_t>::min(), 0, "A"},
                                     {std::numeric_limits<std::int32_t>::max(), 2, "C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        Record().CurrentLevelIndex = c.saved;
        Record().CurrentLevelNumber = 7;
        MakeGenerator(Refs({"A", "B", "C"}), Refs({"X", "Y", "Z"}));
        EXPECT_EQ(generator->CurrentLevelIndex(), c.index);
        EXPECT_EQ(generator->CurrentLevelNumber(), 7);
        generator->RespawnCurrentLevel();
        EXPECT_EQ(Spawned(), c.respawned);
        EXPECT_EQ(Record().CurrentLevelIndex, c.index);
        // Generator and level are separate objects, so both are destroyed before the next case
        // makes its own.
        engine::Object::Destroy(&generator->GetGameObject());
        engine::Object::Destroy(&generator->CurrentLevel()->GetGameObject());
        Frames(1);
    }
}

TEST_F(LevelsGeneratorTest, WithoutARandomRunTheStartingRunStartsAgainAndWithNoRunsNothingHappens) {
    MakeGenerator(Refs({"A", "B"}), {});
    EXPECT_EQ(Next(), "B");
    EXPECT_EQ(Next(), "A");
    EXPECT_EQ(Next(), "B");

    engine::Object::Destroy(&generator->GetGameObject());
    Record().CurrentLevelIndex = 5;
    MakeGenerator({}, {});
    // Written after Load as marker values: a save by one of the four calls below would overwrite
    // them. With nothing to spawn, those calls must still return tasks that complete without
    // failure.
    Record().CurrentLevelIndex = 99;
    Record().CurrentLevelNumber = 42;
    generator->SpawnNextLevel();
    auto respawn = generator->RespawnCurrentLevel();
    auto starting = generator->SpawnStartingLevel(0);
    auto random = generator->SpawnRandomLevel(0);
    Frames(3);
    for (const auto& task : {respawn, starting, random}) EXPECT_TRUE(task.IsDone() && !task.IsFailed());
    EXPECT_FALSE(generator->IsLevelSpawned());
    EXPECT_EQ(Record().CurrentLevelIndex, 99) << "nothing saved";
    EXPECT_EQ(Record().CurrentLevelNumber, 42);
    EXPECT_EQ(generator->StartingLevelTemplatesQueue().CurrentLevel(), nullptr);
    EXPECT_TRUE(generator->RandomLevelTemplatesQueue().LevelsIndices().empty());
}

TEST_F(LevelsGeneratorTest, SpawningByIndexSetsThePlaceAndTheStartingRunSetsTheNumberOutOfRangeOnlySaves) {
    MakeGenerator(Refs({"A", "B", "C"}), Refs({"X", "Y", "Z"}));
    // Entry 1 brings level number 1 + 1 = 2 and turns the order into 1, 0, 2, so the next advance
    // reaches entry 0, A.
    generator->SpawnStartingLevel(1);
    EXPECT_EQ(Spawned(), "B");
    EXPECT_EQ(Record().CurrentLevelIndex, 1);
    EXPECT_EQ(Record().CurrentLevelNumber, 2);
    EXPECT_EQ(Next(), "A") << "the chosen entry went to the head; the others keep their order behind it";

    generator->SpawnRandomLevel(2);
    EXPECT_EQ(Spawned(), "Z");
    EXPECT_EQ(Record().CurrentLevelIndex, 5);
    EXPECT_EQ(Record().CurrentLevelNumber, 2) << "a random level keeps the number";

    // The -1 is a marker: its return to 5 proves that the out-of-range calls do save, though they
    // leave Z in place.
    Record().CurrentLevelIndex = -1;
    generator->SpawnStartingLevel(3);
    generator->SpawnRandomLevel(-1);
    EXPECT_EQ(Spawned(), "Z");
    EXPECT_EQ(Record().CurrentLevelIndex, 5) << "out of range: saved as it stood";
}

TEST_F(LevelsGeneratorTest, AFailedLoadLeavesTheOldLevelAndSavesNothingASpawnReleasesTheOldHandle) {
    MakeGenerator(Refs({"A", "missing", "no-level"}), {});
    generator->RespawnCurrentLevel();
    EXPECT_EQ(Spawned(), "A");
    Level* a = generator->CurrentLevel();
    int spawnedEvents = 0;
    generator->OnLevelSpawned().Subscribe([&](Level*) { ++spawnedEvents; });

    for (std::int32_t index : {1, 2}) {
        SCOPED_TRACE(index);
        // A successful spawn would replace the 9 with index + 1, so 2 or 3 here.
        Record().CurrentLevelNumber = 9;
        auto task = generator->SpawnStartingLevel(index);
        EXPECT_EQ(Spawned(), "A");
        EXPECT_TRUE(task.IsFailed());
        EXPECT_EQ(generator->CurrentLevel(), a);
        EXPECT_EQ(Record().CurrentLevelNumber, 9) << "nothing saved";
    }
    EXPECT_EQ(spawnedEvents, 0);
    EXPECT_EQ(LevelObjects(), 1u);
    int generatorErrors = 0;
    for (const auto& entry : log.Entries()) {
        // Counts by message text, as the failed load may log errors from elsewhere too.
        generatorErrors += entry.level == engine::LogLevel::Error && entry.message.find("was not spawned") != std::string::npos;
    }
    EXPECT_EQ(generatorErrors, 2) << "one line of the generator's for each failed spawn";

    generator->SpawnStartingLevel(0);
    EXPECT_EQ(Spawned(), "A");
    EXPECT_NE(generator->CurrentLevel(), a) << "a respawn is a new object";
    EXPECT_EQ(LevelObjects(), 1u);
    EXPECT_EQ(spawnedEvents, 1);
    ASSERT_TRUE(generator->CurrentLevelReference().has_value());
    EXPECT_EQ(generator->CurrentLevelReference()->AssetGUID, "A");
    EXPECT_NE(generator->CurrentLevel()->SpawnPoint(), nullptr);
}

TEST_F(LevelsGeneratorTest, TheOldLevelsHandleIsReleasedWhenTheNextIsInPlace) {
    MakeGenerator(Refs({"A", "B"}), {});
    generator->RespawnCurrentLevel();
    EXPECT_EQ(Spawned(), "A");
    EXPECT_EQ(Next(), "B");
    // Release returns false when no handle is held. A's went when B took its place, while B's is
    // still held and can be released here.
    EXPECT_FALSE(assets->Release(AssetRef("A"))) << "released by the generator already";
    EXPECT_TRUE(assets->Release(AssetRef("B")));
}

TEST(LevelTemplatesQueueTest, RunsClampIntoTheirRangeAndARandomRunOfOneRepeatsItsEntry) {
    ILevelsGenerator::LevelsQueueSequential<int> sequential;
    sequential.levelTemplates = {10, 11, 12};
    // 7 is clamped to the last index, 2, and the next selection wraps to entry 0, which holds 10.
    sequential.Initialize(7);
    EXPECT_EQ(sequential.CurrentLevelIndex(), 2);
    EXPECT_EQ(*sequential.SelectNextLevelTemplate(), 10);
    sequential.Initialize(-3);
    EXPECT_EQ(sequential.LevelsIndices(), (std::list<std::int32_t>{0, 1, 2}));
    // Selecting by index moves that index to the head and keeps the rest in order.
    EXPECT_EQ(sequential.SelectLevelTemplateBy(2), 12);
    EXPECT_EQ(sequential.LevelsIndices(), (std::list<std::int32_t>{2, 0, 1}));
    EXPECT_THROW(sequential.GetLevelTemplate(3), engine::ArgumentOutOfRangeException);

    ILevelsGenerator::LevelsQueueRandom<int> single;
    single.levelTemplates = {5};
    // With a single entry the rule against repeats has to give way, or there would be nothing to
    // select.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*single.SelectNextLevelTemplate(), 5);

    ILevelsGenerator::LevelsQueueRandom<int> empty;
    empty.Initialize(4);
    // An empty run has no index to clamp to, so it reports -1 and null pointers.
    EXPECT_EQ(empty.CurrentLevelIndex(), -1);
    EXPECT_EQ(empty.CurrentLevel(), nullptr);
    EXPECT_EQ(empty.SelectNextLevelTemplate(), nullptr);
}
