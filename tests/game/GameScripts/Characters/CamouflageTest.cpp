// The spy's disguise: its times follow the disguise upgrade, its models come from a shuffle bag, and a disguise
// or recovery in progress resumes from the saved record.
#include <set>
#include <string>
#include <vector>

#include "SpyFixture.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/GameScripts/Characters/Configs/PlayerConfig.h"

// Puts the spy into a chosen state by writing the saved record, then checks the record, the events
// and which renderers are active. Tests of resuming fill the record before MakeSpy, because they
// check the outcome as soon as it returns. Countdowns are cut short by writing a small remainder
// into the record instead of playing the full time. Tests that loop over cases destroy the spy and
// run a frame before the next one, since all cases share one record.
class CamouflageTest : public SpyTest {
protected:
    ::PlayerProgress::CamoSkillData& Saved() {
        auto& record = progress->progress.CamoSkill;
        // Created on first use; later calls return the same object, so values set by one case
        // remain until they are overwritten.
        if (!record) record = std::make_shared<::PlayerProgress::CamoSkillData>();
        return *record;
    }
    PlayerConfig& SpyConfig() { return *Characters().GetConfig<PlayerConfig>(CharacterId::Spy); }
    // ActiveSelf reads the object's own flag, so a hidden parent would not change the answer.
    bool Shown(CharacterCamouflageModel* model) { return model->Renderer()->GetGameObject().ActiveSelf(); }
    engine::DateTime Now() { return engine::DateTime::UtcNow(); }
};

TEST_F(CamouflageTest, TheTimesFollowTheDisguiseValueAndARecoveryOfNoTimeEndsAtOnce) {
    const struct {
        float initialDuration, initialRecovery, multiplier;
        // With an upgrade value of 1 the multiplier is added to the duration and taken from the
        // recovery: 30 + 5 = 35 and 90 - 5 = 85. The second row gives 90 - 100 = -10, which the
        // target keeps without clamping.
        float camouflage, recovery;
    } cases[] = {{30, 90, 5, 35, 85}, {30, 90, 100, 130, -10}, {10, 0, 0, 10, 0}};
    // The expected numbers hold only for an upgrade value of 1, so the test stops here if the
    // default differs.
    ASSERT_EQ(helper->GetUpgradeCurrentValue(UpgradeId::DisguiseStrength), 1.0f);
    for (const auto& c : cases) {
        SpyConfig().CamouflageInitialDuration = c.initialDuration;
        SpyConfig().CamouflageInitialRecovery = c.initialRecovery;
        SpyConfig().CamouflageDisguiseStrengthMultiplier = c.multiplier;
        Saved().IsUnlocked.SetValue(true);
        // Both times are cleared so that MakeSpy has nothing to resume; the first case leaves
        // almost 85 s of recovery in the record.
        Saved().CamouflageTime.SetValue(0);
        Saved().RecoveryTime.SetValue(0);
        MakeSpy();
        EXPECT_EQ(Camouflage().TargetCamouflageDuration(), c.camouflage);
        EXPECT_EQ(Camouflage().TargetRecoveryDuration(), c.recovery);
        int recovered = 0;
        auto token = Camouflage().OnRecovered.Connect([&] { ++recovered; });
        Camouflage().TryStartCamouflage();
        // Less than one frame of 1/60 s remains, so the countdown runs out within the frames below
        // instead of after 35 s.
        Saved().CamouflageTime.SetValue(0.01f);
        Frames(3);
        EXPECT_FALSE(Camouflage().IsCamouflaged());
        // A recovery of zero or less never shows as recovering, yet still raises OnRecovered once,
        // so listeners are told either way.
        if (c.recovery <= 0) {
            EXPECT_FALSE(Camouflage().IsRecovering()) << c.recovery;
            EXPECT_EQ(recovered, 1) << c.recovery;
        } else {
            EXPECT_NEAR(Saved().RecoveryTime.Value(), c.recovery, 0.1f);
        }
        engine::Object::Destroy(&spy->GetGameObject());
        Frames(1);
    }
}

TEST_F(CamouflageTest, ATapDisguisesTheSpyOnlyWhenUnlockedAndReady) {
    MakeSpy();
    CharacterCamouflage& camouflage = Camouflage();
    camouflage.TryStartCamouflage();
    EXPECT_FALSE(camouflage.IsCamouflaged()) << "locked";
    // Unlocked while the spy already exists: the new value must count at the next tap without
    // rebuilding the spy.
    Saved().IsUnlocked.SetValue(true);
    int started = 0, finished = 0;
    auto a = camouflage.OnCamouflageStarted.Connect([&] { ++started; });
    auto b = camouflage.OnCamouflageFinished.Connect([&] { ++finished; });
    camouflage.TryStartCamouflage();
    ASSERT_TRUE(camouflage.IsCamouflaged());
    EXPECT_EQ(started, 1);
    CharacterCamouflageModel* disguise = camouflage.CurrentCamoModel();
    ASSERT_NE(disguise, nullptr);
    Frames(15);  // past the 0.2 s morph
    // The spy's own body carries the same component as the disguises, so one helper can check both
    // sides of the swap.
    EXPECT_FALSE(Shown(spy->View()->Model()->GetGameObject().GetComponent<CharacterCamouflageModel>()));
    EXPECT_TRUE(Shown(disguise));
    // 15 frames take 0.25 s from 35, leaving 34.75. The tolerance is smaller than one frame, so a
    // skipped or doubled countdown step fails.
    EXPECT_NEAR(Saved().CamouflageTime.Value(), 35 - 15.0f / 60, 0.01f);
    camouflage.TryStartCamouflage();
    EXPECT_EQ(started, 1) << "not while camouflaged";

    Saved().CamouflageTime.SetValue(0.01f);
    // Long enough for the last 0.01 s and the 0.2 s morph back to the body.
    Frames(15);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(camouflage.IsRecovering());
    EXPECT_FALSE(Shown(disguise));
    EXPECT_TRUE(Shown(spy->View()->Model()->GetGameObject().GetComponent<CharacterCamouflageModel>()));
    camouflage.TryStartCamouflage();
    EXPECT_EQ(started, 1) << "not while recovering";
    // The comparison is exact, so it relies on the clock standing still between the last frame and
    // this line.
    EXPECT_EQ(Saved().RecoveryStartTime, Now()) << "each recovery frame stores its moment";
}

TEST_F(CamouflageTest, EveryDisguiseIsUsedOnceBeforeAnyIsUsedAgain) {
    Saved().IsUnlocked.SetValue(true);
    MakeSpy();
    // A repeat within three draws would leave the set with fewer than three members. The grouping
    // also relies on MakeSpy drawing nothing here, or each round would straddle two bags.
    for (int round = 0; round < 3; ++round) {
        std::set<int> used;
        for (int i = 0; i < 3; ++i) {
            Camouflage().RestartCamouflage();
            used.insert(Saved().CamoModelIndex);
        }
        EXPECT_EQ(used, (std::set<int>{0, 1, 2})) << round;
    }
}

TEST_F(CamouflageTest, TheRecoveryCountsOnlyTheTimeSinceItsLastSavedFrame) {
    const struct {
        double secondsAgo;
        // 100 s away uses up the 50 left and stops at 0, and 30 s leaves 20. A start 40 s in the
        // future counts as no time passed, so 50 stays and does not grow to 90.
        float left, expected;
    } cases[] = {{100, 50, 0}, {30, 50, 20}, {-40, 50, 50}, {0, 50, 50}};
    for (const auto& c : cases) {
        Saved().IsUnlocked.SetValue(true);
        Saved().RecoveryTime.SetValue(c.left);
        Saved().RecoveryStartTime = Now() - engine::TimeSpan::FromSeconds(c.secondsAgo);
        MakeSpy();
        // The resumed countdown takes its first frame at once.
        EXPECT_NEAR(Saved().RecoveryTime.Value(), c.expected, 1.0f / 60 + 0.001f) << c.secondsAgo;
        EXPECT_EQ(Camouflage().IsRecovering(), c.expected > 0) << c.secondsAgo;
        engine::Object::Destroy(&spy->GetGameObject());
        Frames(1);
    }
}

TEST_F(CamouflageTest, AResumedDisguiseKeepsItsModelAndABrokenIndexDrawsANewOne) {
    const struct {
        int savedIndex, resumedIndex;
        // A resumedIndex of -2 is this table's mark for any valid drawn index. Saved 7 and -5 lie
        // outside 0 to 2 and are warned about, while -1 is replaced silently.
        bool warns;
    } cases[] = {{1, 1, false}, {7, -2, true}, {-5, -2, true}, {-1, -2, false}};
    for (const auto& c : cases) {
        log.Clear();
        Saved().IsUnlocked.SetValue(true);
        Saved().CamouflageTime.SetValue(12);
        Saved().RecoveryTime.SetValue(0);
        Saved().CamoModelIndex = c.savedIndex;
        MakeSpy();
        const int index = Saved().CamoModelIndex;
        if (c.resumedIndex >= 0) {
            EXPECT_EQ(index, c.resumedIndex);
        } else {
            EXPECT_TRUE(index >= 0 && index < 3) << c.savedIndex << " resumes with a drawn model";
        }
        const auto& bag = Camouflage().AvailableCamoModelsIds();
        // Holds for a resumed index as well as a drawn one, so resuming must also take the model
        // out of the bag.
        EXPECT_EQ(std::count(bag.begin(), bag.end(), index), 0) << "the current model is not drawn again";
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "CamoModelIndex"), c.warns) << c.savedIndex;
        Frames(15);
        EXPECT_TRUE(Camouflage().IsCamouflaged());
        EXPECT_TRUE(Shown(Camouflage().CurrentCamoModel())) << c.savedIndex;
        // 15 frames, and the first countdown frame at once where the resume ran in a frame of its own.
        EXPECT_NEAR(Saved().CamouflageTime.Value(), 12 - 15.5f / 60, 0.01f);
        engine::Object::Destroy(&spy->GetGameObject());
        Frames(1);
    }
    // A recovery resumed with no model hides none.
    Saved().CamouflageTime.SetValue(0);
    Saved().RecoveryTime.SetValue(5);
    Saved().RecoveryStartTime = Now();
    Saved().CamoModelIndex = -1;
    MakeSpy();
    Frames(2);
    EXPECT_TRUE(Camouflage().IsRecovering());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
