// Guards arrest the spy while they see it, fighters' blows take its health, and both cost the spy its gang and
// backpack once per capture.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SpyFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameScripts/Characters/Modules/CharacterDetectionArea.h"
#include "game/GameScripts/Characters/Views/ViewField.h"
#include "game/GameScripts/AttractAttentionAnimations/AttractAnimationScale.h"
#include "game/GameScripts/Characters/Views/ProgressPercent.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

// Counts the reported arrests, since most rules here come down to one capture being reported
// exactly once, whether a guard or a blow caused it.
class ArrestTest : public SpyTest {
protected:
    void SetUp() override {
        SpyTest::SetUp();
        // The event is static and outlives the test while the callback captures this fixture, so
        // the connection is held in a scoped token that ends with it.
        arrestedToken = PlayerArrestHandler::OnPlayerArrested().Connect([this] { ++arrestsReported; });
    }

    // A spy with a student in its gang and backpack, recruited at (1, 0, 0).
    void SpyWithARecruit() {
        // Both upgrades are set before the spy is made: room for one recruit, and a speed that
        // gets the student recruited within the 70 frames below.
        SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 1);
        SetUpgradeValue(UpgradeId::RecruitingSpeed, 1);
        MakeSpy();
        Person("student", CharacterId::Student, {1, 0, 0});
        Frames(70);
        ASSERT_EQ(Carried(CharacterId::Student), 1);
        ASSERT_EQ(spy->Gang()->Members().size(), 1u);
    }

    // Frames until the arrest bar is full, at most the limit; the frames taken.
    int FramesToArrest(int limit) {
        // Returns the limit itself when no arrest came, and 0 when one was already counted before
        // the call.
        int frames = 0;
        while (arrestsReported == 0 && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    int arrestsReported = 0;
    engine::ScopedConnection arrestedToken;
};

TEST_F(ArrestTest, AGuardThatSeesTheSpyArrestsItOverItsDurationPlusTheDisguiseAndTheConsequencesRunOnce) {
    SpyWithARecruit();
    // The disguise strength is the resistance added to the guard's 3 seconds, giving the 4 seconds
    // in the log line below.
    ASSERT_EQ(helper->GetUpgradeCurrentValue(UpgradeId::DisguiseStrength), 1.0f);
    MakeGuard("guard", {0, 0, 8});
    spy->Teleport({0, 0, 3.5f});
    // 3 s of the policeman and 1 of the disguise: 240 frames from the frame that sees the spy.
    const int frames = FramesToArrest(400);
    // The few frames of tolerance cover the moment at which the guard first notices the spy.
    EXPECT_NEAR(frames, 241, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Time to arrest spy is 4 sec (arrestingDuration: 3, arrestingResistance: 1)"));
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 1.0f);
    EXPECT_EQ(Arrest().View()->Progress(), 1.0f);
    EXPECT_EQ(arrestsReported, 1);
    EXPECT_FALSE(control->enabled);
    EXPECT_FALSE(Recruiter().IsActive());
    EXPECT_TRUE(spy->Backpack()->IsEmpty());
    EXPECT_TRUE(progress->progress.Backpack->Items.empty());
    // The backpack is already empty when the arrest is reported, but the gang and the animation
    // are checked one frame later.
    Frames(1);
    EXPECT_TRUE(spy->Gang()->Members().empty());
    EXPECT_EQ(AnimatorOf(spy).CurrentStateName(), "Arrest");
    // More than the 240 frames a full arrest takes, so a second one would have had time to finish
    // while the guard still stands there.
    Frames(300);
    EXPECT_EQ(arrestsReported, 1) << "a held spy is not arrested again";

    // The arrest window's next: the spy away from the guard, the arrest cleared.
    spy->Teleport({0, 0, -6});
    // The arrest holds the spy until this call. The spy is moved away first, so the guard cannot
    // begin again at once.
    Arrest().ClearArrestProgress();
    Recruiter().Activate();
    Frames(3);
    EXPECT_EQ(Arrest().ArrestersCount(), 0u) << "the guard let the spy go";
    EXPECT_FALSE(Arrest().IsRunning());
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 0.0f);
}

TEST_F(ArrestTest, ALostSightDrainsTheBarOverItsShareOfTheRecoveryAndReactivatesRecruiting) {
    MakeSpy();
    MakeGuard("guard", {0, 0, 8});
    spy->Teleport({0, 0, 3.5f});
    // 40 % of 4 s: 96 frames.
    Frames(97);
    // 97 frames of 240 are about 0.40.
    ASSERT_NEAR(Arrest().ArrestProgressNormalized(), 0.4f, 0.01f);
    // The view has no bar here, so progress has to run without one to draw on.
    EXPECT_EQ(Arrest().View()->Bar(), nullptr);
    EXPECT_FALSE(Recruiter().IsActive());
    spy->Teleport({0, 0, -6});
    // 0.4 of the 1 s default recovery: 24 frames.
    Frames(23);
    EXPECT_GT(Arrest().ArrestProgressNormalized(), 0.0f);
    EXPECT_FALSE(Recruiter().IsActive());
    Frames(3);
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 0.0f);
    EXPECT_FALSE(Arrest().IsRunning());
    EXPECT_TRUE(Recruiter().IsActive());
    EXPECT_EQ(arrestsReported, 0);
}

TEST_F(ArrestTest, ASecondGuardNeitherRestartsTheArrestNorLetsItRecoverAlone) {
    MakeSpy();
    Guard* first = MakeGuard("first", {0, 0, 8});
    Guard* second = MakeGuard("second", {2, 0, 8});
    spy->Teleport({0, 0, 3.5f});
    Frames(60);
    EXPECT_EQ(Arrest().ArrestersCount(), 2u);
    // 60 frames of 240 make 0.25. Two guards adding up would have reached 0.5.
    EXPECT_NEAR(Arrest().ArrestProgressNormalized(), 0.25f, 0.01f) << "one arrest, from the first guard";
    static_cast<IArrester*>(first)->StopArresting(*spy);
    Frames(10);
    // With one guard left the bar climbs to about 70 of 240, or 0.29. Had the first guard's
    // leaving started the recovery, ten frames would have drained about 0.17 and left it near
    // 0.08.
    EXPECT_GT(Arrest().ArrestProgressNormalized(), 0.25f) << "the second guard still watches";
    static_cast<IArrester*>(second)->StopArresting(*spy);
    Frames(2);
    // Two frames of recovery bring 0.29 down to about 0.26, while an arrest still running would
    // have reached 0.30.
    EXPECT_LT(Arrest().ArrestProgressNormalized(), 0.3f) << "both gone: it recovers";
    // A guard that sees the spy twice arrests once; losing it once stops it.
    Guard* third = MakeGuard("third", {-2, 0, 8});
    Frames(2);
    ASSERT_EQ(third->ArrestablesCount(), 1u);
    // The guard already holds the spy from its own sight, so this repeated start must not add a
    // second entry, which a single stop would leave behind.
    static_cast<IArrester*>(third)->StartArresting(*spy);
    EXPECT_EQ(third->ArrestablesCount(), 1u);
    // Only the third guard counts: the first two were told to stop and do not start again by
    // themselves while the spy stays in view.
    EXPECT_EQ(Arrest().ArrestersCount(), 1u);
}

TEST_F(ArrestTest, AGuardRecruitedWhileArrestingLetsGoAtOnce) {
    SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 1);
    MakeSpy();
    Guard* guard = MakeGuard("guard", {1.5f, 0, 0});
    Frames(30);
    ASSERT_EQ(guard->ArrestablesCount(), 1u);
    ASSERT_GT(Arrest().ArrestProgressNormalized(), 0.0f);
    // The arrest deactivated the recruiter; recruit the guard directly.
    guard->StartRecruiting(100, nullptr);
    Frames(2);
    ASSERT_TRUE(guard->IsRecruited());
    // A recruited guard must drop the spy from its own list and from the spy's list of arresters;
    // an entry left on either side would keep the arrest going.
    EXPECT_EQ(guard->ArrestablesCount(), 0u);
    EXPECT_EQ(Arrest().ArrestersCount(), 0u);
    // The bar held about 30 of 240 frames, so it drains in some 8; the rest shows that nothing
    // starts again.
    Frames(60);
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 0.0f);
    EXPECT_EQ(arrestsReported, 0);
}

TEST_F(ArrestTest, ACamouflagedSpyIsNotArrestedUntilTheDisguiseEnds) {
    MakeSpy();
    Frames(1);
    // The camouflage has to be unlocked in the record before it can be started.
    Camouflage().Record()->IsUnlocked.SetValue(true);
    Camouflage().TryStartCamouflage();
    ASSERT_TRUE(Camouflage().IsCamouflaged());
    MakeGuard("guard", {0, 0, 4});
    Frames(60);
    // The guard is counted as an arrester although no arrest runs. That lets the arrest begin when
    // the disguise ends, without the guard having to see the spy anew.
    EXPECT_EQ(Arrest().ArrestersCount(), 1u);
    EXPECT_FALSE(Arrest().IsRunning());
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 0.0f);
    // Shorter than one frame of about 0.017 s, so the disguise runs out at the next updates.
    Camouflage().Record()->CamouflageTime.SetValue(0.01f);
    Frames(3);
    EXPECT_FALSE(Camouflage().IsCamouflaged());
    EXPECT_TRUE(Arrest().IsRunning()) << "the guard still watching starts the arrest";
    Frames(10);
    EXPECT_GT(Arrest().ArrestProgressNormalized(), 0.0f);
    // A disguise that starts during an arrest does not stop it.
    Camouflage().Record()->RecoveryTime.SetValue(0);
    Frames(2);
    // With the recovery time at 0, the second disguise can start right after the first.
    Camouflage().TryStartCamouflage();
    ASSERT_TRUE(Camouflage().IsCamouflaged());
    const float before = Arrest().ArrestProgressNormalized();
    Frames(10);
    EXPECT_GT(Arrest().ArrestProgressNormalized(), before);
}

TEST_F(ArrestTest, AKillingBlowCostsTheGangOnceAndRefillsTheSavedHealth) {
    SpyWithARecruit();
    CharacterHealth& health = Health();
    const float max = health.MaxHealth();
    ASSERT_EQ(max, 100.0f);
    int damage = 0, changes = 0;
    auto onDamage = health.OnDamage.Connect([&] { ++damage; });
    auto onChanged = health.OnChanged.Connect([&] { ++changes; });
    // 95 of 100 leaves 5, and the saved record follows in the same call, with no frame between.
    health.TakeDamage(95);
    EXPECT_EQ(progress->progress.CurrentHealth, 5.0f);
    EXPECT_TRUE(health.View()->IsShown());
    // More than the 5 left, so this blow kills. Reporting the capture and refilling both happen
    // inside the call, so the health is never seen at zero from outside.
    health.TakeDamage(10);
    EXPECT_EQ(arrestsReported, 1);
    EXPECT_EQ(health.CurrentHealth(), max) << "the consequences refill it";
    EXPECT_EQ(progress->progress.CurrentHealth, max);
    // The killing blow raises the damage event too, so two blows make two.
    EXPECT_EQ(damage, 2);
    EXPECT_TRUE(spy->Backpack()->IsEmpty());
    EXPECT_FALSE(control->enabled);

    // Invincible: blows change nothing and raise nothing.
    health.MakeInvincible();
    // Both counters restart here, so their sum is zero only if neither event was raised.
    damage = changes = 0;
    health.TakeDamage(50);
    EXPECT_EQ(health.CurrentHealth(), max);
    EXPECT_EQ(damage + changes, 0);
    health.MakeVulnerable();

    // Until the arrest is cleared, a death only refills.
    health.TakeDamage(500);
    EXPECT_EQ(arrestsReported, 1);
    EXPECT_EQ(health.CurrentHealth(), max);
}

TEST_F(ArrestTest, ADeathDuringAnArrestStopsItSoOneCaptureOpensOneWindow) {
    MakeSpy();
    MakeGuard("guard", {0, 0, 8});
    spy->Teleport({0, 0, 3.5f});
    Frames(60);
    ASSERT_TRUE(Arrest().IsRunning());
    // The death takes over the capture from the running arrest: it is reported once, and the
    // arrest is stopped in the same call.
    Health().TakeDamage(1000);
    EXPECT_EQ(arrestsReported, 1);
    EXPECT_FALSE(Arrest().IsRunning());
    // An arrest left running needed at most 180 more frames, so it would have reported a second
    // capture by now.
    Frames(400);
    EXPECT_EQ(arrestsReported, 1);
    Arrest().ClearArrestProgress();
    EXPECT_FALSE(Arrest().IsHeld());
    EXPECT_EQ(Arrest().ArrestProgressNormalized(), 0.0f);
}

TEST_F(ArrestTest, TheSavedHealthComesBackSilentlyAndAnUnusableOneStartsFull) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero starts the spy at full health without a warning, and 250 is cut to the maximum of 100
    // just as quietly. A negative number or a NaN also starts full but is logged as a warning.
    const struct {
        float saved;
        float expected;
        bool warns;
    } cases[] = {{0, 100, false}, {35, 35, false}, {250, 100, false}, {-3, 100, true}, {nan, 100, true}};
    for (const auto& c : cases) {
        // Set before the spy is made, because it takes its health from the record as it is
        // created.
        progress->progress.CurrentHealth = c.saved;
        log.Clear();
        Spy* s = MakeSpy();
        EXPECT_EQ(s->Health()->CurrentHealth(), c.expected) << c.saved;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "CurrentHealth"), c.warns) << c.saved;
        // Removed before the next round, with a frame for the destruction to take effect, so only
        // one spy exists at a time.
        engine::Object::Destroy(&s->GetGameObject());
        Frames(1);
    }
}

TEST_F(ArrestTest, TheBaseHealsAHurtSpyEvenWithAnEmptyBackpack) {
    MakeSpy();
    Health().TakeDamage(30);
    auto* base = engine::GameObject::Create("TownHall");
    // The spy recognises its base by this tag. The trigger reaches from z 6 to 14, so the spy at z
    // 9 stands inside.
    base->SetTag("Base");
    base->GetTransform().SetPosition({0, 0, 10});
    auto* trigger = base->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(4);
    trigger->SetIsTrigger(true);
    spy->Teleport({0, 0, 9});
    Frames(2);
    EXPECT_TRUE(Health().IsFull());
    EXPECT_EQ(progress->progress.CurrentHealth, 100.0f);
}

// The maximum is rounded by the same rule as the current value: 72.5 goes down to 72, 73.5 up to
// 74, and 99.5 up to 100.
TEST(HealthViewText, IsWholeNumbersWithHalvesToEven) {
    const struct {
        float current, max;
        const char* text;
    } cases[] = {{72.5f, 100, "72/100"}, {73.5f, 100, "74/100"}, {0.4f, 99.5f, "0/100"}, {100, 100, "100/100"}};
    for (const auto& c : cases) EXPECT_EQ(HealthView::HealthText(c.current, c.max), c.text) << c.current;
}

TEST_F(ArrestTest, TheHeartBeatsBelowFortyPercentAndTheArrestBarReadsWholePercent) {
    auto* object = engine::GameObject::Create("health");
    (void)object->AddComponent<engine::CanvasGroup>();
    auto* view = object->AddComponent<HealthView>();
    auto* barObject = engine::GameObject::Create("bar", &object->GetTransform());
    auto* bar = barObject->AddComponent<ProgressBar>();
    auto* heart = barObject->AddComponent<AttractAnimationScale>();
    view->SetBar(bar);
    view->SetHeart(heart);
    // 39 of 100 lies just under the limit and 40 exactly on it, so the heart beats strictly below
    // 40 percent and stops at it.
    view->UpdateProgressNow(39, 100, true);
    EXPECT_TRUE(heart->IsPlaying());
    EXPECT_FLOAT_EQ(bar->NormalizedValue(), 0.39f);
    view->UpdateProgressNow(40, 100, true);
    EXPECT_FALSE(heart->IsPlaying());

    auto* arrestObject = engine::GameObject::Create("arrest");
    (void)arrestObject->AddComponent<engine::CanvasGroup>();
    auto* arrest = arrestObject->AddComponent<ArrestView>();
    auto* arrestBar = arrestObject->AddComponent<ProgressBar>();
    arrest->SetBar(arrestBar);
    arrest->UpdateProgress(0.567f);
    EXPECT_FLOAT_EQ(arrestBar->NormalizedValue(), 0.567f);
    // 56.7 percent is rounded to 57, not cut to 56, while the bar itself keeps the exact value.
    EXPECT_EQ(ProgressPercentText(0.567f), "57%");
}

TEST_F(ArrestTest, ARecruitedGuardsFieldOfViewGoesOffForGood) {
    MakeSpy();
    Guard* guard = MakeGuard("guard", {0, 0, 4});
    // The sprite and field are added to the child that already carries the detection area, since
    // the field works together with the area on its own object.
    engine::GameObject& fieldObject = guard->GetTransform().Find("ViewField")->GetGameObject();
    auto* sprite = fieldObject.AddComponent<engine::SpriteRenderer>();
    auto* field = fieldObject.AddComponent<ViewField>();
    field->SetSpriteRenderer(sprite);
    auto* area = fieldObject.GetComponent<CharacterDetectionArea>();
    Frames(10);
    ASSERT_TRUE(field->IsShown());
    ASSERT_EQ(area->Detectables().size(), 1u) << "the guard sees the spy";

    guard->StartRecruiting(100, nullptr);
    Frames(20);
    ASSERT_TRUE(guard->IsRecruited());
    EXPECT_FALSE(field->IsShown());
    EXPECT_FALSE(area->IsActive());
    // Switching the area off also empties it, so a recruited guard keeps no spy it saw earlier.
    EXPECT_TRUE(area->Detectables().empty());

    // Switched on again, the field goes off at its next update: the spy walking in.
    area->Activate();
    // The spy leaves and comes back so that the area detects it afresh; that detection is the
    // update at which the field finds its guard recruited and goes off again.
    spy->Teleport({0, 0, 10});
    Frames(3);
    spy->Teleport({0, 0, 0});
    Frames(10);
    EXPECT_FALSE(area->IsActive());
    EXPECT_FALSE(field->IsShown());
    EXPECT_TRUE(area->Detectables().empty());
}
