// Runners flee the spy and fighters punch it, each reacting to the spy's detection (called here as the spy's
// area calls it, with the area itself told to recruit nobody), with the content's characters config.
#include "SpyFixture.h"
#include "game/GameScripts/Characters/Configs/FighterConfig.h"
#include "game/GameScripts/Characters/Configs/RunnerConfig.h"
#include "game/GameScripts/Characters/Core/Fighter.h"
#include "game/GameScripts/Characters/Core/Runner.h"

// The scene shared by the tests: a spy at hand and people made on demand. Reactions start from
// direct OnDetected and OnLost calls, which keeps their timing in the hands of each test.
class CityPeopleTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        MakeSpy();
        Frames(1);
        // An empty list matches no kind, so the area adds no detections between the calls a test
        // makes itself.
        Recruiter().DetectionArea()->SetAllowedCharacters({});
    }
    template <class T>
    T* Kind(CharacterId id, Vector3 at) {
        // Services are injected through the whole hierarchy in the callback passed to Make, so
        // child objects get theirs too.
        return Make<T>(ToString(id), at, id, [](T* c) { ServicesInjector::Inject(&c->GetGameObject(), InjectionMethod::ObjectHierarchy); });
    }
    float Distance(Character* a, Character* b) { return Vector3::Distance(At(a), At(b)); }
    // Unlocks the camouflage before starting it. Switching off cuts the remaining time to 0.01,
    // less than one frame at 60 a second, and lets it run out, so the ordinary end of a camouflage
    // is what the runners react to.
    void SetCamouflaged(bool on) {
        Camouflage().Record()->IsUnlocked.SetValue(true);
        if (on) {
            Camouflage().TryStartCamouflage();
            ASSERT_TRUE(Camouflage().IsCamouflaged());
        } else {
            Camouflage().Record()->CamouflageTime.SetValue(0.01f);
            Frames(15);
            ASSERT_FALSE(Camouflage().IsCamouflaged());
        }
    }
};

TEST_F(CityPeopleTest, ARunnerFleesAtItsSpeedRunsOnAndRelaxesAfterItsDelayUnlessFoundAgain) {
    Runner* runner = Kind<Runner>(CharacterId::Girl, {2, 0, 0});
    const auto& config = *Characters().GetConfig<RunnerConfig>(CharacterId::Girl);
    runner->OnDetected(*spy);
    EXPECT_TRUE(runner->IsRunning());
    Frames(60);
    EXPECT_FLOAT_EQ(runner->Speed(), config.RunAwaySpeed);
    // It starts 2 units away and has had 60 frames, one second. At speed 4 the bound is 2 + 3.2 =
    // 5.2; the factor 0.8 leaves room for getting up to speed.
    EXPECT_GT(Distance(runner, spy), 2 + 0.8f * config.RunAwaySpeed) << "it runs away from the spy";

    runner->OnLost(*spy);
    // With a delay of 2 this is 115 frames, 5 short of the moment it relaxes.
    Frames(static_cast<int>(config.RelaxDelay * 60) - 5);
    EXPECT_TRUE(runner->IsRunning()) << "within the relax delay";
    runner->OnDetected(*spy);
    runner->OnLost(*spy);
    // Another 115 frames after the second loss. Had the first delay kept running, it would have
    // ended 5 frames into this wait.
    Frames(static_cast<int>(config.RelaxDelay * 60) - 5);
    EXPECT_TRUE(runner->IsRunning()) << "found again, the delay starts over";
    // 115 + 10 = 125 frames, just past the 120 of the restarted delay.
    Frames(10);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_FLOAT_EQ(runner->Speed(), config.MoveSpeed);

    // A lost character that is not the one it flees changes nothing.
    Runner* other = Kind<Runner>(CharacterId::Girl, {-2, 0, 0});
    other->OnDetected(*spy);
    other->OnLost(*runner);
    Frames(static_cast<int>(config.RelaxDelay * 60) + 10);
    EXPECT_TRUE(other->IsRunning());
}

TEST_F(CityPeopleTest, ARunnerFoundUnderCamouflageWaitsForItsEndAndALaterCamouflageDoesNotStopIt) {
    Runner* early = Kind<Runner>(CharacterId::Girl, {2, 0, 0});
    Runner* late = Kind<Runner>(CharacterId::Girl, {-2, 0, 0});
    early->OnDetected(*spy);
    Frames(30);
    // Measured before the camouflage starts, so the later check shows the distance still growing
    // during it.
    const float before = Distance(early, spy);
    EXPECT_GT(before, 2.5f);
    SetCamouflaged(true);
    late->OnDetected(*spy);
    Frames(60);
    EXPECT_GT(Distance(early, spy), before + 1) << "a camouflage during the run does not stop it";
    // It was placed 2 units away, so 2.1 allows for a little settling but not for running.
    EXPECT_LT(Distance(late, spy), 2.1f) << "found under camouflage, it waits";
    SetCamouflaged(false);
    Frames(30);
    EXPECT_GT(Distance(late, spy), 2.5f);
}

TEST_F(CityPeopleTest, AFighterChasesPunchesEveryIntervalWithinReachAndChasesAgainBeyondIt) {
    Fighter* fighter = Kind<Fighter>(CharacterId::Boxer, {4, 0, 0});
    const auto& config = *Characters().GetConfig<FighterConfig>(CharacterId::Boxer);
    CharacterHealth& health = *spy->Health();
    const float full = health.CurrentHealth();
    fighter->OnDetected(*spy);
    EXPECT_EQ(fighter->Target(), spy);
    Frames(2);
    EXPECT_FLOAT_EQ(fighter->Speed(), config.ChaseSpeed);
    // At speed 3.5 the fighter could cover over 5 units by now, so it has closed the gap of 4 and
    // punched, but the next punch is not yet due.
    Frames(90);
    EXPECT_LE(Distance(fighter, spy), fighter->MinAttackDistance() + 0.1f);
    EXPECT_EQ(health.CurrentHealth(), full - config.Damage) << "one punch on arrival";
    Frames(static_cast<int>(config.DamageInterval * 60) + 3);
    EXPECT_EQ(health.CurrentHealth(), full - 2 * config.Damage) << "the next after the interval";

    // 1.6 units away: beyond 1.5 x the reach, it chases again.
    const Vector3 away = (At(spy) - At(fighter)).Normalized();
    spy->Teleport(At(fighter) + away * 1.6f);
    Frames(3);
    EXPECT_FLOAT_EQ(fighter->Speed(), config.ChaseSpeed);
    Frames(30);
    EXPECT_LE(Distance(fighter, spy), fighter->MinAttackDistance() + 0.1f);

    fighter->OnLost(*spy);
    EXPECT_EQ(fighter->Target(), nullptr);
    EXPECT_FLOAT_EQ(fighter->Speed(), config.MoveSpeed);
}

TEST_F(CityPeopleTest, AFighterThatKilledTheSpyAttacksAgainOnlyAfterLosingItAndARecruitedOneNever) {
    Fighter* fighter = Kind<Fighter>(CharacterId::Boxer, {1.5f, 0, 0});
    const auto& config = *Characters().GetConfig<FighterConfig>(CharacterId::Boxer);
    // Without the arrest handler's consequences, which would refill the health at once, the spy stays dead.
    engine::Object::Destroy(spy->GetGameObject().GetComponent<PlayerArrestHandler>());
    // Lets the destruction take effect before any damage is dealt.
    Frames(1);
    // Leaves half a punch of health, so the first blow kills: with a damage of 10, 5 would remain.
    // The counter is connected afterwards and does not see this damage.
    spy->Health()->TakeDamage(spy->Health()->CurrentHealth() - config.Damage / 2);
    int blows = 0;
    auto counting = spy->Health()->OnDamage.Connect([&] { ++blows; });
    fighter->OnDetected(*spy);
    Frames(5 * 60);
    EXPECT_EQ(blows, 1) << "the killing blow, then it wanders";
    fighter->OnDetected(*spy);
    Frames(3 * 60);
    EXPECT_EQ(blows, 1) << "still set on the spy: no new attack";
    fighter->OnLost(*spy);
    // Losing the spy and finding it again is what clears the way for a new attack; the repeated
    // detection above was not enough.
    fighter->OnDetected(*spy);
    Frames(3 * 60);
    EXPECT_GE(blows, 2);

    Fighter* recruited = Kind<Fighter>(CharacterId::Boxer, {-1.5f, 0, 0});
    // Joining comes before the detection, so the fighter is already in the spy's gang when it is
    // told and takes no target.
    recruited->Join(*spy->Gang());
    recruited->OnDetected(*spy);
    EXPECT_EQ(recruited->Target(), nullptr);
}
