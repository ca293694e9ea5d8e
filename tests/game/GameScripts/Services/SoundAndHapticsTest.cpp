/*
 * Checks the player's vibration and sound switches and what they do. The vibration tests load one
 * controller from scene text beside a progress record kept in memory, fire its triggers and read
 * the list of presets that the haptics service has played. The sound test boots the whole game on
 * a record it saved beforehand, then follows the switch from the store to the live service and, on
 * loss of focus, back to the store.
 */
#include <memory>
#include <vector>

#include "GameScripts/Services/ProgressInMemory.h"
#include "TemporaryDataDirectory.h"
#include "UI/UIFixture.h"
#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Haptics.h"
#include "engine/storage/SaveStore.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/PlayerProgressManager/PlayerProgressManager.h"
#include "game/GameScripts/Audio/SoundEffect.h"
#include "game/GameScripts/Services/SoundManager/SoundManager.h"
#include "game/GameScripts/Services/VibrationController/VibrationController.h"

using Preset = engine::Haptics::Preset;

class VibrationTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Registered before the controller is loaded, so that the controller finds the record its
        // switch lives in.
        progress = locator->RegisterService<IPlayerProgressManager>(std::make_unique<ProgressInMemory>());
        vibration = &LoadComponent<VibrationController>(
            R"({"objects": [{"name": "VibrationController", "components": [{"type": "VibrationController"}]}]})");
    }
    // The list grows through the whole test, so later checks compare its size with an earlier one
    // or look at its last entry.
    const std::vector<Preset>& Played() const { return engine::Haptics::Get().Played(); }

    IPlayerProgressManager* progress = nullptr;
    VibrationController* vibration = nullptr;
};

TEST_F(VibrationTest, EachTriggerPlaysItsPreset) {
    struct Case {
        // A pointer to a member function lets one loop drive every trigger.
        void (VibrationController::*trigger)();
        Preset preset;
    };
    for (Case c : {Case{&VibrationController::TriggerSelection, Preset::Selection},
                   Case{&VibrationController::TriggerSuccess, Preset::Success},
                   Case{&VibrationController::TriggerWarning, Preset::Warning},
                   Case{&VibrationController::TriggerFailure, Preset::Failure},
                   Case{&VibrationController::TriggerLightImpact, Preset::LightImpact},
                   Case{&VibrationController::TriggerMediumImpact, Preset::MediumImpact},
                   Case{&VibrationController::TriggerHeavyImpact, Preset::HeavyImpact}}) {
        Frames(4);  // past the cool-down of the one before
        (vibration->*c.trigger)();
        ASSERT_FALSE(Played().empty());
        EXPECT_EQ(Played().back(), c.preset);
    }
    // Seven triggers gave seven entries, so none was dropped by the cool-down and none played
    // twice.
    EXPECT_EQ(Played().size(), 7u);
}

TEST_F(VibrationTest, TheCoolDownDropsTriggersAndRunsOnRealTimeAlsoWhenPaused) {
    // The second pass stops game time; a cool-down counted in scaled time would then never end.
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        // Lets the cool-down left by the pass before run out.
        Frames(10);
        engine::Time::SetTimeScale(timeScale);
        const std::size_t before = Played().size();
        vibration->TriggerHeavyImpact();
        vibration->TriggerLightImpact();
        EXPECT_EQ(Played().size(), before + 1) << "two in one frame play one";
        Frames(2);  // 0.033 s
        vibration->TriggerSuccess();
        EXPECT_EQ(Played().size(), before + 1) << "inside the cool-down: dropped, not queued";
        Frames(2);  // 0.067 s since the first
        EXPECT_EQ(Played().size(), before + 1);
        // Four frames after the first trigger this one plays, so the cool-down ends between 0.033
        // and 0.067 s. It also shows that the dropped trigger did not start it again, as only
        // 0.033 s have passed since that one.
        vibration->TriggerSuccess();
        EXPECT_EQ(Played().size(), before + 2);
        EXPECT_EQ(Played().back(), Preset::Success);
    }
}

TEST_F(VibrationTest, WithVibrationOffNothingPlaysAndTheCoolDownIsNotStarted) {
    std::vector<bool> toggled;
    vibration->OnVibroToggled().Subscribe([&](bool on) { toggled.push_back(on); });
    vibration->ToggleVibro();
    EXPECT_FALSE(progress->PlayerProgress().IsVibroEnabled) << "the switch is the record's";
    vibration->TriggerHeavyImpact();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(vibration->CurrentDelay(), 0);
    vibration->ToggleVibro();
    // No frame passes between the refused trigger and this one, so a cool-down started while
    // vibration was off would swallow it.
    vibration->TriggerHeavyImpact();
    EXPECT_EQ(Played().size(), 1u) << "at once: no cool-down was left behind";
    // Subscribers get the new state, not the old one: off first, then on.
    EXPECT_EQ(toggled, (std::vector<bool>{false, true}));

    vibration->DisableVibro();
    EXPECT_FALSE(vibration->IsVibroEnabled());
    vibration->EnableVibro();
    EXPECT_TRUE(vibration->IsVibroEnabled());
    EXPECT_EQ(toggled.size(), 2u) << "setting it directly raises nothing";
}

// The game from the boot scene, on a saved record of its own.
class SoundSwitchInTheGame : public EngineTest {
protected:
    // The record has to be in the store before the scene loads, because the switch is applied
    // during start-up. Only one frame is run, so that a test sees the state at its earliest.
    void Boot(bool soundSaved) {
        PlayerProgress saved(1);
        saved.IsSoundEnabled = soundSaved;
        saved.IsIntroPlayed = true;
        engine::SaveStore::Default().Save(PlayerProgressManager::ProgressKey, saved);
        engine::Catalogue::SetManifest(engine::Manifest::Load(SPYCITY_CONTENT_DIR));
        engine::SceneManager::LoadSceneAsync("Boot");
        Frames(1);
        sound = ServicesLocator::Instance()->GetService<ISoundManager>();
    }
    // Reads the store and not the live record. With nothing stored it would return a new record's
    // value, which is on.
    bool SavedSound() {
        return engine::SaveStore::Default().Load(PlayerProgressManager::ProgressKey, PlayerProgress(1)).IsSoundEnabled;
    }

    TemporaryDataDirectory data;
    ISoundManager* sound = nullptr;
};

TEST_F(SoundSwitchInTheGame, TheSavedSwitchIsAppliedAtStartAndTheToggledOneIsSavedOnFocusLoss) {
    Boot(false);
    ASSERT_NE(sound, nullptr);
    // The interface gives no game object, so the concrete type is needed to see whether the object
    // is active.
    auto* manager = dynamic_cast<SoundManager*>(sound);
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(sound->IsSoundEnabled());
    EXPECT_FALSE(manager->GetGameObject().ActiveSelf()) << "off from the first frame";
    auto* vibration = ServicesLocator::Instance()->GetService<IVibrationController>();
    ASSERT_NE(vibration, nullptr) << "sound off takes no other service with it";
    EXPECT_TRUE(dynamic_cast<VibrationController*>(vibration)->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(sound->SfxAudioSource()->GetGameObject().GetComponents<SoundEffect>().size(), 3u);

    // Boot ran a single frame. These 60 let start-up go on, since a loss of focus during
    // initialization saves nothing.
    Frames(60);
    std::vector<bool> toggled;
    sound->OnSoundToggled().Subscribe([&](bool on) { toggled.push_back(on); });
    sound->ToggleSounds();
    EXPECT_EQ(toggled, std::vector<bool>{true});
    EXPECT_TRUE(manager->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sound->SfxAudioSource()->IsPlaying()) << "the effects source does not play on enable";
    EXPECT_FALSE(SavedSound()) << "nothing is written before the focus is lost";
    engine::World::Get().RaiseApplicationFocus(false);
    EXPECT_TRUE(SavedSound());

    // Switching back shows that off is written as well; on alone could also come from a default.
    sound->ToggleSounds();
    engine::World::Get().RaiseApplicationFocus(false);
    EXPECT_FALSE(SavedSound());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
