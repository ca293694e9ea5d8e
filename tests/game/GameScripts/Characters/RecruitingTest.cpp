// The spy recruits people of its area into its backpack and gang, with the content's characters and upgrades
// configs and the saved upgrade levels in memory.
#include <string>
#include <vector>

#include "SpyFixture.h"
#include "game/GameScripts/Characters/Views/DifficultyView.h"

using engine::Vector3;

// Adds nothing to SpyTest and serves to name the suite. Tests that need certain upgrade values set
// them before MakeSpy, so the spy has them from its first frame. Distances and frame counts are
// then chosen so that the outcome follows from the arithmetic.
class RecruitingTest : public SpyTest {};

TEST_F(RecruitingTest, TheLimitStartsTheNearestFirstOneAFrameAndTheThirdWaitsForACompletion) {
    SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 2);
    SetUpgradeValue(UpgradeId::RecruitingSpeed, 1);
    MakeSpy();
    // The three stand at 2.5, 1 and 2 from the spy and are created out of that order, so a pick by
    // creation order would not pass.
    Citizen* far = Person("far", CharacterId::Student, {0, 0, 2.5f});
    Citizen* near = Person("near", CharacterId::Student, {1, 0, 0});
    Citizen* middle = Person("middle", CharacterId::Student, {0, 0, -2});
    WaitForDetection(3);
    ASSERT_EQ(Recruiter().DetectionArea()->Detectables().size(), 3u) << "the range scales the area to 3";
    std::vector<std::vector<Recruit*>> starts;
    for (int i = 0; i < 3; ++i) {
        // The list is taken before the step, so starts[0] is the state right after detection,
        // starts[1] one frame later and starts[2] two frames later.
        starts.push_back(Current());
        Frames(1);
    }
    ASSERT_GE(starts[0].size(), 1u);
    EXPECT_EQ(starts[0], (std::vector<Recruit*>{near}));
    EXPECT_EQ(starts[1], (std::vector<Recruit*>{near, middle}));
    EXPECT_EQ(starts[2], (std::vector<Recruit*>{near, middle})) << "the third waits";
    // Progress runs down from 1 to 0, so 1 means recruiting has not begun.
    EXPECT_EQ(far->RecruitingProgressNormalized(), 1.0f);
    // Each running recruitment reserves its place in the backpack as a temporary item; the waiting
    // person reserves none.
    EXPECT_EQ(spy->Backpack()->TemporaryItems().size(), 2u);

    Frames(60);  // a student takes 1 s at speed 1
    // With the three frames of the loop, near has had about 63 steps and middle one fewer, both
    // past the 60 they need.
    EXPECT_TRUE(near->IsRecruited());
    EXPECT_TRUE(middle->IsRecruited());
    EXPECT_EQ(Carried(CharacterId::Student), 2);
    EXPECT_EQ(Current(), (std::vector<Recruit*>{far}));
    // The two finished reservations became carried items; the one left belongs to far, which took
    // a freed place.
    EXPECT_EQ(spy->Backpack()->TemporaryItems(), (std::vector<CharacterId>{CharacterId::Student}));
    ASSERT_EQ(spy->Gang()->Members().size(), 2u);
    // The gang keeps its members as IGangMember, so the citizen is cast to that base before the
    // pointers are compared.
    EXPECT_EQ(spy->Gang()->Members()[0].member.Get(), static_cast<IGangMember*>(near));
    EXPECT_EQ(near->Gang(), spy->Gang());
    EXPECT_FALSE(Recruiter().DetectionArea()->IsDetected(near)) << "a recruit leaves every area";
    for (const auto& e : log.Entries()) {
        EXPECT_NE(e.level, engine::LogLevel::Error) << e.message;
    }
}

TEST_F(RecruitingTest, ANearPersonThatDoesNotFitIsRememberedUntilItLeaves) {
    SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 2);
    MakeSpy();
    Frames(1);
    Backpack& backpack = *spy->Backpack();
    while (backpack.FreeSpace() >= 1.5f) backpack.AddItem(CharacterId::Student);
    // Students weigh 1, so a whole free space runs down 3, 2, 1 and stops, too small for a boxer's
    // 1.5. A free space of 2.5 would end at 0.5, and this assert would report it.
    ASSERT_GE(backpack.FreeSpace(), 1.0f) << "a student still fits";
    // The boxer is the nearer one, so it comes up first; that it does not fit must not block the
    // student behind it.
    Citizen* boxer = Person("boxer", CharacterId::Boxer, {1, 0, 0});
    Citizen* student = Person("student", CharacterId::Student, {0, 0, 2});
    Frames(3);
    EXPECT_EQ(Current(), (std::vector<Recruit*>{student}));
    EXPECT_EQ(Recruiter().NonFittingRecruit(), boxer);
    boxer->Teleport({20, 0, 0});
    Frames(3);
    EXPECT_FALSE(Recruiter().IsNonFittingRecruitDetected());
    // Being remembered as not fitting is no start: the boxer's progress is untouched.
    EXPECT_EQ(boxer->RecruitingProgressNormalized(), 1.0f);
}

TEST_F(RecruitingTest, ProgressFallsWithTheSpeedAndRecoversOverTheRecoveryDuration) {
    SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 1);
    SetUpgradeValue(UpgradeId::RecruitingSpeed, 1);
    MakeSpy();
    Citizen* student = Person("student", CharacterId::Student, {1, 0, 0});
    WaitForDetection(1);
    ASSERT_EQ(Current(), (std::vector<Recruit*>{student}));
    Frames(35);  // 36 steps of 1/60 s of a 1 s recruit
    // 1 - 36/60 = 0.4. The tolerance of 0.02 is a little more than one frame, 1/60.
    EXPECT_NEAR(student->RecruitingProgressNormalized(), 0.4f, 0.02f);
    EXPECT_EQ(student->GetRecruitingView()->Text(), "40%");
    student->Teleport({20, 0, 0});
    // (1 - 0.4) x the default recovery duration of 1 s: 36 frames.
    Frames(33);
    // After 33 frames progress is about 0.4 + 33/60 = 0.95. The four frames below pass the 36
    // needed, and the value must stop at exactly 1.
    EXPECT_LT(student->RecruitingProgressNormalized(), 1.0f);
    Frames(4);
    EXPECT_EQ(student->RecruitingProgressNormalized(), 1.0f);
    EXPECT_TRUE(Current().empty());
    EXPECT_TRUE(spy->Backpack()->TemporaryItems().empty()) << "the reservation is released";

    // Back in at progress 0.7 after 18 frames of recovery from 0.4: 0.7 s more to complete.
    student->Teleport({1, 0, 0});
    // 36 frames inside bring progress down to about 0.4, and the 18 outside raise it by 0.3.
    Frames(36);
    student->Teleport({20, 0, 0});
    Frames(18);
    ASSERT_NEAR(student->RecruitingProgressNormalized(), 0.7f, 0.02f);
    student->Teleport({1, 0, 0});
    // 0.7 s are 42 frames, so 39 are too few and the five below, 44 in total, are enough. Had
    // progress restarted at 1, it would take 60.
    Frames(39);
    EXPECT_FALSE(student->IsRecruited());
    Frames(5);
    EXPECT_TRUE(student->IsRecruited());
}

TEST_F(RecruitingTest, ARecruitedPersonIsNeitherDetectedAgainNorRecruitedTwice) {
    SetUpgradeValue(UpgradeId::MaxSimultaneousRecruitsCount, 1);
    MakeSpy();
    Citizen* student = Person("student", CharacterId::Student, {1, 0, 0});
    // 60 frames for the recruitment and ten more for the detection that comes before it.
    Frames(70);
    ASSERT_TRUE(student->IsRecruited());
    // Both calls must be ignored on a recruited person. The callback fails the test if it is run,
    // now or during the frames below.
    student->StartRecruiting(1, [] { FAIL() << "recruited twice"; });
    student->StartRecovering();
    // A new start would have put progress back to 1 and a recovery would have raised it above 0.
    EXPECT_EQ(student->RecruitingProgressNormalized(), 0.0f);
    Frames(10);
    EXPECT_FALSE(Recruiter().DetectionArea()->IsDetected(student));
    EXPECT_EQ(Carried(CharacterId::Student), 1);
}

TEST(RecruitingViewText, IsTheProgressInWholePercent) {
    // Rounded to the nearest percent: 99.6 gives 100 and 0.5 gives 1, where cutting off the
    // fraction would give 99 and 0.
    const std::pair<float, const char*> cases[] = {{1, "100%"}, {0.996f, "100%"}, {0.57f, "57%"}, {0.005f, "1%"}, {0, "0%"}};
    for (const auto& [progress, text] : cases) EXPECT_EQ(RecruitingView::ProgressText(progress), text) << progress;
}

TEST_F(RecruitingTest, FittingCountsTheReservationsAndTheLowestWeightIgnoresThem) {
    MakeSpy();
    Frames(1);
    Backpack& backpack = *spy->Backpack();
    const float max = backpack.MaxSpace();
    // Students weigh 1 and boxers 1.5: carry up to max - 2, reserve one student.
    while (backpack.CurrentItemsWeight() < max - 2) backpack.AddItem(CharacterId::Student);
    // Exact equality holds because students add 1 at a time, which reaches max - 2 when max is a
    // whole number.
    ASSERT_EQ(backpack.CurrentItemsWeight(), max - 2);
    backpack.AddTemporaryItem(CharacterId::Student);
    // With a max of 10, say, 8 are carried and 1 is reserved: a student makes 10 and fits, a boxer
    // makes 10.5 and does not.
    EXPECT_TRUE(backpack.IsFits(CharacterId::Student));
    EXPECT_FALSE(backpack.IsFits(CharacterId::Boxer));
    EXPECT_TRUE(backpack.IsLowestCharacterWeightFits());
    backpack.AddTemporaryItem(CharacterId::Student);
    EXPECT_FALSE(backpack.IsFits(CharacterId::Student));
    // Carried weight alone is 8 of 10 in that example, so the lightest person still fits although
    // both free places are reserved.
    EXPECT_TRUE(backpack.IsLowestCharacterWeightFits()) << "reservations do not count";
    // Removes one of the two equal reservations, not both, which frees a single place.
    backpack.RemoveTemporaryItem(CharacterId::Student);
    EXPECT_TRUE(backpack.IsFits(CharacterId::Student));
}

TEST_F(RecruitingTest, MembersTakeRowsOfThreeBehindTheLeader) {
    MakeSpy();
    Gang& gang = *spy->Gang();
    // The order within a row is centre, left, right, half a unit apart; the fourth member opens
    // the next row at the centre.
    const Vector3 slots[] = {{0, 0, -0.5f}, {-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0, 0, -1}};
    for (int i = 0; i < 4; ++i) {
        Citizen* member = Person("m" + std::to_string(i), CharacterId::Student, {10, 0, 0});
        static_cast<IGangMember*>(member)->Join(gang);
        EXPECT_EQ(gang.Members().back().slot, slots[i]) << i;
    }
    spy->Teleport({2, 0, 3});
    Frames(1);
    // The leader's position plus the slot: (2, 0, 3) + (0, 0, -1) = (2, 0, 2), with the leader not
    // turned.
    EXPECT_EQ(gang.GetPositionInGang(*gang.Members()[3].member), Vector3(2, 0, 2));
    gang.Remove(*gang.Members()[0].member);
    EXPECT_EQ(gang.Members()[0].slot, slots[1]) << "the others keep their slots";
}

TEST(DifficultyOfAGuard, FollowsHowFarTheSpysAreaReachesPastTheFieldAndTheSeconds) {
    using D = DifficultyView::Difficulty;
    // The area alone does not decide: 5.25 is Easy at 0.25 s, while the larger 6 is Normal at 2.5
    // s.
    const struct {
        float spyArea, seconds;
        D expected;
    } cases[] = {{3, 2.5f, D::Impossible}, {3.8f, 0.25f, D::Impossible}, {5.25f, 0.25f, D::Easy},
                 {6, 2.5f, D::Normal}, {4, 6, D::Hard}};
    // The spy's radius 0.4 and a field of 3, as the content's.
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyView::GuardDifficulty(0.4f, c.spyArea, 3, c.seconds), c.expected) << c.spyArea;
    }
}

TEST(DifficultyOfARunner, FollowsHowFarTheSpyOutrunsItAndTheSeconds) {
    using D = DifficultyView::Difficulty;
    // 4.15 lies midway between 3.9 and 4.4 and is Normal at 0.25 s. A spy just as fast as the
    // runner, at 4, is rated Hard with 4.85 s.
    const struct {
        float spySpeed, seconds;
        D expected;
    } cases[] = {{3.9f, 0.25f, D::Impossible}, {3, 0.25f, D::Impossible}, {4.4f, 0.25f, D::Easy},
                 {6, 0.25f, D::Easy},          {4.15f, 0.25f, D::Normal}, {4, 4.85f, D::Hard}};
    // A runner at 4: the speed term is 1 at 3.9 and 0 at 4.4, below 0 past it.
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyView::RunnerDifficulty(c.spySpeed, 4, c.seconds), c.expected)
            << c.spySpeed << " " << c.seconds;
    }
}

TEST(DifficultyOfAFighter, FollowsTheSecondsAgainstItsTimeToKillAndTheSpeeds) {
    using D = DifficultyView::Difficulty;
    // At 10 s, equal to the time to kill, the speed decides: 3 is no faster than the chase and
    // Impossible, 3.5 is Hard.
    const struct {
        float seconds, spySpeed;
        D expected;
    } cases[] = {{10, 3, D::Impossible}, {12, 2, D::Impossible}, {10, 3.5f, D::Hard},
                 {7, 6, D::Easy},        {9, 4.125f, D::Normal}};
    // Ten seconds to kill the spy, a chase at 3.
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyView::FighterDifficulty(c.seconds, 10, 3, c.spySpeed), c.expected)
            << c.seconds << " " << c.spySpeed;
    }
}
