#pragma once
// One quest of the HUD's quest list: its title, the current stage's short text with its progress, a search
// button that shows the quest's target, and the cover that shows once the quest is completed. It follows the
// quest's progress and every quest's state change. Its animations run on unscaled time.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldVisitor.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace engine

class HyperCasualButton;
class IQuestsManager;
class Quest;

class QuestsPreviewItem : public engine::Behaviour, public IInjectable {
public:
    using Action = std::function<void()>;

    // The fading cover over a completed quest's item.
    class Cover {
    public:
        engine::Ref<engine::CanvasGroup> cover;
        float duration = 0.5f;
        std::int32_t TweenId = 0;

        bool IsAssigned() const { return static_cast<bool>(cover); }
        // Fades in; the action runs when the fade ends.
        engine::Tween Show(Action onComplete = {});
        // Fades out; the action runs when the fade ends, then the cover is deactivated.
        engine::Tween Hide(Action onComplete = {});
        void ShowNow();
        void HideNow();
        void VisitFields(engine::FieldVisitor& v);
    };

    void Initialize(Quest& value);
    void PlayShowAnimation(Action onComplete = {});
    void PlayCompleteAnimation(Action onComplete = {});
    void PlayCompleteStepAnimation();
    void SetTitle();
    // The saved current stage's text and steps.
    void SetShortDescriptionWithProgress();
    void SetShortDescriptionWithProgress(std::int32_t stage, float completedSteps);
    void UpdateSearchButton();
    void ShowSearchButton();
    void HideSearchButton();
    void ShowQuestTarget();
    // Kills the item's animations and drops its handlers; the item's destruction runs it too.
    void CleanUp();

    ::Quest* Quest() const { return quest; }
    engine::TextLabel* TitleTextField() const { return titleTextField.Get(); }
    engine::TextLabel* DescriptionTextField() const { return descriptionTextField.Get(); }
    HyperCasualButton* Button() const { return button.Get(); }
    const Cover& SuccessCover() const { return successCover; }

    void OnDestroy() override { CleanUp(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IQuestsManager* quests) { questsManager = quests; }

    engine::Ref<HyperCasualButton> button;
    Cover successCover;
    engine::Ref<engine::TextLabel> titleTextField;
    engine::Ref<engine::TextLabel> descriptionTextField;
    engine::Ref<engine::RectTransform> searchButtonRect;
    engine::Color successHighlight{0.2f, 0.8f, 0.3f, 1};
    IQuestsManager* questsManager = nullptr;
    std::int32_t tweenId = 0;
    std::int32_t descriptionTextFieldTweenId = 0;
    ::Quest* quest = nullptr;
    engine::ScopedConnection progressChanged;
    engine::ScopedConnection anyStateChanged;
    engine::ScopedConnection searchClicked;
};
