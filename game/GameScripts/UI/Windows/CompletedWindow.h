#pragma once
// The level's reward window: page 0 the reward with the claim button over the multiplier arrow, page 1 the fake
// leaderboard, which plays first when there is one. The claim counts the reward down, raises
// OnFinishButtonClicked at once and OnRewardReceived a moment after the count ends. The window adds no
// currency: the multiplier is shown only. Its delays run on unscaled time, with the window as their tween id.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Windows/UIWindowGroups.h"

namespace engine {
class TextLabel;
}  // namespace engine

class CurrencyView;
class FakeLeaderboard;
class HyperCasualButton;
class ICurrencyManager;
class ILevelsGenerator;
class IUIFactory;
class TapOnTimeView;

class CompletedWindow : public UIWindowGroups, public IInjectable {
public:
    static constexpr float RewardPageFade = 0.2f;
    // Real seconds between the leaderboard's end and the reward page.
    static constexpr float LeaderboardHold = 1.5f;
    static constexpr float RewardCountDown = 1.0f;

    engine::Event<> OnFinishButtonClicked;
    engine::Event<> OnRewardReceived;

    // "LEVEL {0}" with the levels generator's current level number, when there is a level label.
    void UpdateInfo();
    void ActivateAllButtons();
    void DeactivateAllButtons();
    void ShowFakeLeaderboardGroup() { ShowGroup(1); }
    void ShowRewardGroup() { ShowGroup(0, RewardPageFade); }
    void ShowRewardGroupNow() { ShowGroup(0); }
    void OnMultiRewardButtonClick() { OnFinishButtonClick(); }
    void OnNextButtonClick() { OnFinishButtonClick(); }
    void OnFinishButtonClick();

    HyperCasualButton* MultiRewardButton() const { return multiRewardButton.Get(); }
    ::TapOnTimeView* TapOnTimeView() const { return tapOnTimeView.Get(); }
    ::FakeLeaderboard* FakeLeaderboard() const { return fakeLeaderboard.Get(); }
    // Either may be none: the window then goes without the leaderboard page or the multiplier.
    void SetFakeLeaderboard(::FakeLeaderboard* value);
    void SetTapOnTimeView(::TapOnTimeView* value);

    void Update() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Open() override;
    void SignEvents() override;
    void RemoveEvents() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> currencies, engine::Ref<ILevelsGenerator> levels,
                   engine::Ref<IUIFactory> ui);

    // The reward counts down to 0, then onComplete runs.
    void PlayRewardAnimations(std::function<void()> onComplete);

    engine::Ref<engine::TextLabel> levelText;
    engine::Ref<CurrencyView> rewardView;
    engine::Ref<HyperCasualButton> multiRewardButton;
    engine::Ref<::FakeLeaderboard> fakeLeaderboard;
    engine::Ref<::TapOnTimeView> tapOnTimeView;
    float delayAfterRewardReceived = 0.5f;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::Ref<ILevelsGenerator> levelsGenerator;
    engine::Ref<IUIFactory> uiFactory;
    engine::ScopedConnection claim;
};
