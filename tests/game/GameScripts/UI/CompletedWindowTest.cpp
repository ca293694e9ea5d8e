// The level's reward window in the booted game: the leaderboard plays before the reward page, the claim text
// follows the multiplier arrow until the claim, and the reward received loads the next level.
#include <set>
#include <string>

#include "BootedGame.h"
#include "engine/core/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/AssetsHyperCasualTemplate/TapOnTime/Scripts/TapOnTimeView.h"
#include "game/GameScripts/Infrastructure/States/GameStateMachine.h"
#include "game/GameScripts/Infrastructure/States/LevelCompletedState.h"
#include "game/GameScripts/Infrastructure/States/LevelLoopState.h"
#include "game/GameScripts/Services/LevelsGenerator/ILevelsGenerator.h"
#include "game/GameScripts/Services/PlayerController/IPlayerController.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/UI/UI.h"
#include "game/GameScripts/UI/Windows/CompletedWindow.h"
#include "game/GameScripts/UI/Windows/HUD.h"

// Plays the end of a level in the booted game and checks the window through its buttons, its
// visible pages and its two signals. The fixture caches the state machine and the window and
// counts both signals, so a test can tell the claim, which raises the finish signal at once, from
// the reward signal that follows the countdown. Entering the completed state opens the window, and
// the tests then advance the game by frames to reach each phase.
class CompletedWindowTest : public BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        machine = locator->GetService<GameStateMachine>();
        window = locator->GetService<IUIFactory>()->UI()->CompletedWindow();
        ASSERT_NE(window, nullptr);
        finished = window->OnFinishButtonClicked.Connect([this] { ++finishes; });
        received = window->OnRewardReceived.Connect([this] { ++rewards; });
    }

    // A page that cannot be found reads as not shown, so a negative check says something only
    // because the same name is expected to show elsewhere. The flag read is the page's own,
    // whatever its parents' state.
    bool PageShows(const char* name) const {
        engine::Transform* page = window->GetTransform().Find(name);
        return page && page->GetGameObject().ActiveSelf();
    }
    std::string ClaimText() const { return window->MultiRewardButton()->Text()->Text(); }
    // Runs at 60 frames to the second and drops a fraction of a frame: 1.3 s is 78 frames, while
    // 0.01 s would run none.
    float Seconds(float seconds) {
        Frames(static_cast<int>(seconds * 60));
        return seconds;
    }

    GameStateMachine* machine = nullptr;
    CompletedWindow* window = nullptr;
    int finishes = 0;
    int rewards = 0;
    // Declared after the counters, so the connections are destroyed before the counters their
    // callbacks write to.
    engine::ScopedConnection finished, received;
};

TEST_F(CompletedWindowTest, TheLeaderboardPlaysFirstThenTheClaimEndsTheLevelIntoTheNext) {
    const int level = locator->GetService<ILevelsGenerator>()->CurrentLevelNumber();
    machine->Enter<LevelCompletedState>();
    Frames(1);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(locator->GetService<IPlayerController>()->IsEnabled());
    EXPECT_TRUE(PageShows("Leaderboard"));
    EXPECT_FALSE(PageShows("Reward"));
    auto* levelText = window->GetTransform().Find("LevelText")->GetGameObject().GetComponent<engine::TextLabel>();
    EXPECT_EQ(levelText->Text(), "LEVEL " + std::to_string(level));

    // The leaderboard scrolls for 1.5 s, then the reward page waits 1.5 s of real time and fades in.
    Seconds(2.5f);
    // 150 frames are 2.5 s, short of the 3 s that scroll and wait take together; the next 60 reach
    // 3.5 s.
    EXPECT_FALSE(PageShows("Reward"));
    Seconds(1);
    EXPECT_TRUE(PageShows("Reward"));
    EXPECT_FALSE(PageShows("Leaderboard"));

    // The text takes the arrow's zone of this frame or, when the window updated first, of the last one.
    std::set<std::string> shown;
    // Read before the loop so that the first frame, too, has an earlier zone to be compared with.
    std::string previous = "Claim x" + std::to_string(window->TapOnTimeView()->GetCurrentMultiplier());
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        const std::string now = "Claim x" + std::to_string(window->TapOnTimeView()->GetCurrentMultiplier());
        EXPECT_TRUE(ClaimText() == now || ClaimText() == previous) << ClaimText() << " at frame " << i;
        shown.insert(ClaimText());
        previous = now;
    }
    // A set ignores order and repeats: the check fails if a zone was missed in the 60 frames or if
    // another text appeared.
    EXPECT_EQ(shown, (std::set<std::string>{"Claim x2", "Claim x3", "Claim x5"})) << "a second's sweep";

    window->MultiRewardButton()->InvokeUpEvent();
    EXPECT_EQ(finishes, 1) << "at once";
    EXPECT_FALSE(window->MultiRewardButton()->IsInteractive());
    EXPECT_FALSE(window->TapOnTimeView()->IsActive());
    const std::string claimed = ClaimText();

    // The reward counts down for 1 s; 0.5 s later it is received.
    Seconds(1.3f);
    // 78 frames after the claim are 1.3 s, still before the 1 + 0.5 s at which the reward is due;
    // 24 more make 1.7 s, just past it.
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ClaimText(), claimed) << "the text stops with the arrow";
    Seconds(0.4f);
    EXPECT_EQ(rewards, 1);
    Frames(5);
    EXPECT_TRUE(machine->IsCurrent<LevelLoopState>());
    EXPECT_EQ(locator->GetService<ILevelsGenerator>()->CurrentLevelNumber(), level + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CompletedWindowTest, WithoutLeaderboardOrArrowTheRewardShowsAtOnceAndAReopeningClaimsOnce) {
    window->SetFakeLeaderboard(nullptr);
    window->SetTapOnTimeView(nullptr);
    machine->Enter<LevelCompletedState>();
    // Opens the window again before a frame has run, on top of the opening by the state, so a
    // handler added twice would show as two finishes below.
    window->OpenAnimated();
    Frames(1);
    EXPECT_TRUE(PageShows("Reward"));
    EXPECT_FALSE(PageShows("Leaderboard"));
    const std::string before = ClaimText();
    Frames(30);
    EXPECT_EQ(ClaimText(), before) << "no arrow, no claim text";

    window->MultiRewardButton()->InvokeUpEvent();
    EXPECT_EQ(finishes, 1) << "the second opening replaced the handler";
    Seconds(2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}
