/*
 * Drives regions, gates and the map through changes of the live Experience and checks what they
 * raise, show and log. A test sets up the saved record and the starting amount, creates regions
 * and gates, hands them to a map where one is needed, then changes the amount. Regions answer a
 * change by raising OnReadyToBeCaptured, which the fixture collects in ready; the map answers by
 * refreshing the texts of its closed gates. Order matters throughout, since what is saved or set
 * before an object is created is its starting state rather than a change it hears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameScripts/Levels/RegionsFixture.h"
#include "engine/physics/Collider.h"

namespace {

void SetExperience(ProgressInMemory& progress, ExperienceOnlyCurrencies& currencies, std::uint64_t amount) {
    // The currency service stores the amount in the record before the regions hear the change.
    progress.progress.Currencies->ExperienceAmount = amount;
    currencies.experience.Set(amount);
}

}  // namespace

class AreaCapture : public RegionsTest {
protected:
    void Experience(std::uint64_t amount) { SetExperience(*progress, *currencies, amount); }
};

TEST_F(AreaCapture, ARegionRaisesOnceWhenExperienceReachesItsThreshold) {
    // 4000 in the content, so the amounts run 3900, 3999, 4000, 7000 and 1000.
    const std::uint64_t threshold = Threshold(AreaId::Arizona);
    Experience(threshold - 100);
    // Created below the threshold, so that the crossing itself happens while the region listens.
    Area* arizona = MakeArea(AreaId::Arizona);
    Experience(threshold - 1);
    EXPECT_TRUE(ready.empty());
    Experience(threshold);
    EXPECT_EQ(ready, std::vector<AreaId>{AreaId::Arizona});
    Experience(threshold + 3000);
    EXPECT_TRUE(arizona->CanBeCaptured());
    // Falling back below the threshold raises nothing, and the count still stands at the single
    // raise from 4000.
    Experience(1000);
    EXPECT_EQ(ready.size(), 1u);
}

TEST_F(AreaCapture, NothingIsTestedWhenARegionIsCreatedPastItsThreshold) {
    const std::uint64_t threshold = Threshold(AreaId::Arizona);
    Experience(threshold + 1000);
    MakeArea(AreaId::Arizona);
    // Leaves time for any check made on a later frame: being past the threshold raises nothing
    // until the amount changes.
    Frames(2);
    EXPECT_TRUE(ready.empty());
    // A decrease also runs the test.
    Experience(threshold);
    EXPECT_EQ(ready, std::vector<AreaId>{AreaId::Arizona});
}

TEST_F(AreaCapture, OneChangeAcrossTwoThresholdsRaisesBothInSubscriptionOrder) {
    // Utah is created before Arizona on purpose: the expected order follows creation, not the
    // capture order of the content. The jump from 1000 to 19000 passes both 4000 and 19000 but
    // stays short of California's 79000.
    MakeArea(AreaId::Utah);
    MakeArea(AreaId::Arizona);
    MakeArea(AreaId::California);
    Experience(1000);
    Experience(Threshold(AreaId::Utah));
    EXPECT_EQ(ready, (std::vector<AreaId>{AreaId::Utah, AreaId::Arizona}));
}

TEST_F(AreaCapture, CapturedOrDisabledRegionsDoNotListen) {
    // Must be in the record before the region is created, as the region is expected to stay silent
    // from its first change on.
    progress->progress.Areas->RegisterCapturedArea(AreaId::Arizona);
    MakeArea(AreaId::Arizona);
    Area* utah = MakeArea(AreaId::Utah);
    utah->SetEnabled(false);
    Experience(20000);
    EXPECT_TRUE(ready.empty());
    // Enabling does not make up for the change missed at 20000, though that was already past
    // Utah's 19000. The next change, to 20001, raises it.
    utah->SetEnabled(true);
    Experience(20001);
    EXPECT_EQ(ready, std::vector<AreaId>{AreaId::Utah});
}

TEST_F(AreaCapture, StatesMoveThePropsAndTheZoneColoursAndAreLogged) {
    Area* utah = MakeArea(AreaId::Utah);
    // The fixture gives each region a single zone marking, so index 0 stands for them all here.
    auto* zone = utah->EnemyZones()[0].Get();
    utah->MakeLocked();
    EXPECT_FALSE(zone->GetGameObject().ActiveSelf());
    utah->MakeUnlocked();
    EXPECT_TRUE(zone->GetGameObject().ActiveSelf());
    EXPECT_EQ(zone->Color(), areas->EnemyColor);
    utah->MakeCaptured();
    EXPECT_EQ(zone->Color(), areas->AllyColor);
    EXPECT_EQ(utah->CurrentAreaState(), Area::AreaState::Captured);
    // A captured region is past capture: no experience captures it again.
    Experience(1000000);
    EXPECT_FALSE(utah->CanBeCaptured());
    for (const char* line : {"Utah State Locked.", "Utah State Unlocked.", "Utah State Captured."}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
    }
}

TEST_F(AreaCapture, HidingChildrenKeepsTheGround) {
    Area* utah = MakeArea(AreaId::Utah);
    utah->HideAllChildrenExceptGround();
    EXPECT_TRUE(utah->Ground()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(utah->EnemyZones()[0]->GetGameObject().ActiveSelf());
    utah->ShowAllPropsExceptGround();
    EXPECT_TRUE(utah->EnemyZones()[0]->GetGameObject().ActiveSelf());
}

class MapTest : public AreaCapture {};

// Arizona is saved as captured, Utah as unlocked and Texas not at all, which covers the three
// states. A gate opens when its opening region is captured; Utah being merely unlocked keeps the
// gate to California closed.
TEST_F(MapTest, InitializeShowsTheSavedStatesAndOpensTheGatesOfCapturedRegions) {
    auto& record = *progress->progress.Areas;
    record.RegisterCapturedArea(AreaId::Arizona);
    record.RegisterUnlockedArea(AreaId::Utah);
    Area* arizona = MakeArea(AreaId::Arizona);
    Area* utah = MakeArea(AreaId::Utah);
    Area* texas = MakeArea(AreaId::Texas);
    StateGate* toUtah = MakeGate(AreaId::Arizona, AreaId::Utah);
    StateGate* toCalifornia = MakeGate(AreaId::Utah, AreaId::California);
    // A gate that opens with None matches no captured region and stays closed.
    StateGate* never = MakeGate(AreaId::None, AreaId::None);
    Map* map = MakeMap({arizona, utah, texas}, {toUtah, toCalifornia, never});
    map->GetGameObject().SetActive(true);
    map->Initialize();

    EXPECT_EQ(arizona->CurrentAreaState(), Area::AreaState::Captured);
    EXPECT_EQ(utah->CurrentAreaState(), Area::AreaState::Unlocked);
    EXPECT_EQ(texas->CurrentAreaState(), Area::AreaState::Locked);
    EXPECT_TRUE(toUtah->IsOpen());
    EXPECT_FALSE(toUtah->GateCollider()->Enabled());
    EXPECT_FALSE(toUtah->View()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(toCalifornia->IsOpen());
    EXPECT_TRUE(toCalifornia->GateCollider()->Enabled());
    EXPECT_FALSE(never->IsOpen());

    EXPECT_EQ(map->GetState(AreaId::Utah), utah);
    // A region absent from the map's list gives null, so callers must check before using the
    // result.
    EXPECT_EQ(map->GetState(AreaId::Nevada), nullptr);
    EXPECT_EQ(map->GetGatesThatOpenWith(AreaId::Utah), std::vector<StateGate*>{toCalifornia});
    EXPECT_TRUE(map->GetGatesThatOpenWith(AreaId::Texas).empty());
}

// The map gets no regions: the amounts needed come from the configs through each gate's opening
// region.
TEST_F(MapTest, ClosedGatesTellTheExperienceStillNeeded) {
    Experience(1200);
    StateGate* toUtah = MakeGate(AreaId::Arizona, AreaId::Utah);
    StateGate* toCalifornia = MakeGate(AreaId::Utah, AreaId::California);
    StateGate* never = MakeGate(AreaId::None, AreaId::None);
    Map* map = MakeMap({}, {toUtah, toCalifornia, never});
    // Initialize runs before activation here, the reverse of the test above, and the texts must be
    // right in this order as well.
    map->Initialize();
    map->GetGameObject().SetActive(true);
    // The content's format "<sprite=3> {0}" takes the pair "1200/4000" as its one value.
    EXPECT_EQ(toUtah->Text()->Text(), "<sprite=3> 1200/4000");
    EXPECT_EQ(never->Text()->Text(), "Keep playing to open.");
    Experience(1500);
    EXPECT_EQ(toUtah->Text()->Text(), "<sprite=3> 1500/4000");
    // Large amounts are shortened, 19000 to 19K, while 4000 is written in full.
    EXPECT_EQ(toCalifornia->Text()->Text(), "<sprite=3> 1500/19K");

    // An open gate's text is left as it was; a disabled map stops following.
    toUtah->OpenNow();
    Experience(1600);
    EXPECT_EQ(toUtah->Text()->Text(), "<sprite=3> 1500/4000");
    map->SetEnabled(false);
    Experience(1650);
    // The last text written before the map was disabled stays; 1650 never reaches the gate.
    EXPECT_EQ(toCalifornia->Text()->Text(), "<sprite=3> 1600/19K");
}

TEST_F(MapTest, AGateTextFormatThatIsNotOneValueShowsTheAmountsWithAnError) {
    // Only value 0 is supplied, so {1} cannot be filled and the text falls back to the bare pair.
    experience->SetDescription("{1} of it");
    Experience(10);
    StateGate* gate = MakeGate(AreaId::Arizona, AreaId::Utah);
    // Called directly, without a map; the needed amount is the one passed in, not Arizona's 4000.
    gate->UpdateText(10, 1700.0f);
    EXPECT_EQ(gate->Text()->Text(), "10/1700");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a format of one value"));
}

TEST_F(MapTest, AGateClosedAgainGetsItsViewBack) {
    StateGate* gate = MakeGate(AreaId::Arizona, AreaId::Utah);
    // A scale other than one shows that closing sets the view to one and does not restore what it
    // had before opening.
    gate->View()->SetLocalScale({2.0f, 2.0f, 2.0f});
    gate->OpenNow();
    EXPECT_EQ(gate->View()->LocalScale(), engine::Vector3::Zero);
    gate->CloseNow();
    EXPECT_EQ(gate->View()->LocalScale(), engine::Vector3::One);
    EXPECT_TRUE(gate->View()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(gate->GateCollider()->Enabled());
}

TEST_F(MapTest, TheWaterRestsLowUntilTheIntroHasPlayedAndRisesOnScaledTime) {
    Map* map = MakeMap({}, {});
    map->GetGameObject().SetActive(true);
    map->InitializeWater();
    EXPECT_EQ(map->Water()->Position(), engine::Vector3(0.0f, Map::LowWaterHeight, 0.0f));
    map->PlayWaterHigh();
    // Enough frames for the rise to finish, so the water is compared with its end height, the -0.2
    // that MakeMap gives it.
    Frames(30);
    EXPECT_EQ(map->Water()->Position(), engine::Vector3(0.0f, -0.2f, 0.0f));
    progress->progress.IsIntroPlayed = true;
    // Lowers the water again, so the height checked next comes from InitializeWater and not from
    // the earlier rise.
    map->SetWaterLow();
    map->InitializeWater();
    EXPECT_EQ(map->Water()->Position(), engine::Vector3(0.0f, -0.2f, 0.0f));
}

TEST_F(MapTest, HidingStatesLeavesArizonaWhereTheIntroPlays) {
    Area* arizona = MakeArea(AreaId::Arizona);
    Area* utah = MakeArea(AreaId::Utah);
    Map* map = MakeMap({arizona, utah}, {});
    map->HideAllStates();
    // Arizona's zone marking stays visible while Utah's is hidden, so HideAllStates treats Arizona
    // as an exception even though both are in the map's list.
    EXPECT_TRUE(arizona->EnemyZones()[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(utah->EnemyZones()[0]->GetGameObject().ActiveSelf());
    map->ShowAllStates();
    EXPECT_TRUE(utah->EnemyZones()[0]->GetGameObject().ActiveSelf());
}
