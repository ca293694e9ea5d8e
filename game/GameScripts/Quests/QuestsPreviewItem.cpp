/*
 * Shows one quest as an item of the list, with its title, its current stage's progress, a search
 * button and a success cover. Initialize binds the quest, draws it once and connects to its
 * progress and to the quests' state changes; both events lead to the same refresh, which rewrites
 * the description, pops it and covers the item when the quest is Completed. Animations run on
 * unscaled time and are replaced by id, so a new one stops its predecessor. CleanUp should come
 * before the item is destroyed.
 */
#include "game/GameScripts/Quests/QuestsPreviewItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UITweens.h"
#include "game/GameScripts/Quests/IQuestsManager.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"
#include "game/GameScripts/Utilities/Extensions/NumberFormat.h"

namespace {

constexpr float StepPopScale = 1.05f;
// One direction of the pop; growing and shrinking back take 0.5 seconds together.
constexpr float StepPopHalf = 0.25f;
constexpr float ShowDuration = 0.3f;

}  // namespace

// --- the cover -----------------------------------------------------------------------------------------------

engine::Tween QuestsPreviewItem::Cover::Show(Action onComplete) {
    // Without a cover the returned tween is empty and onComplete is not called, so a caller that
    // relies on either checks IsAssigned first.
    if (!cover) return {};
    cover->GetGameObject().SetActive(true);
    // Stops a fade-out still under way, which would pull the alpha down again and switch the cover
    // off at its end.
    engine::Tweens::Kill(engine::TweenId(cover.Get()));
    return engine::UITweens::DoFade(*cover, 1, duration)
        .SetId(engine::TweenId(cover.Get()))
        .SetUpdate(true)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

engine::Tween QuestsPreviewItem::Cover::Hide(Action onComplete) {
    if (!cover) return {};
    engine::Tweens::Kill(engine::TweenId(cover.Get()));
    // The callback keeps its own Ref to the group instead of using this Cover, which may be gone
    // with its item when the fade ends.
    engine::Ref<engine::CanvasGroup> group = cover;
    return engine::UITweens::DoFade(*cover, 0, duration)
        .SetId(engine::TweenId(cover.Get()))
        .SetUpdate(true)
        .OnComplete([group, onComplete = std::move(onComplete)] {
            // Called while the cover is still active; the deactivation follows whatever the
            // callback does.
            if (onComplete) onComplete();
            if (group) group->GetGameObject().SetActive(false);
        });
}

void QuestsPreviewItem::Cover::ShowNow() {
    if (!cover) return;
    // A fade left running would overwrite the alpha set below.
    engine::Tweens::Kill(engine::TweenId(cover.Get()));
    cover->GetGameObject().SetActive(true);
    cover->SetAlpha(1);
}

void QuestsPreviewItem::Cover::HideNow() {
    if (!cover) return;
    engine::Tweens::Kill(engine::TweenId(cover.Get()));
    cover->GetGameObject().SetActive(false);
    // Leaves the cover transparent as well as inactive, so the next Show fades in from 0.
    cover->SetAlpha(0);
}

void QuestsPreviewItem::Cover::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "cover", cover);
    engine::Field(v, "duration", duration);
}

// --- the item --------------------------------------------------------------------------------------------------

void QuestsPreviewItem::Initialize(::Quest& value) {
    // The ids are set before the first refresh below, because the animations it may start are
    // tagged with them.
    tweenId = GetInstanceID();
    descriptionTextFieldTweenId = descriptionTextField ? descriptionTextField->GetInstanceID() : 0;
    quest = &value;
    // A clone starts with the cover as the template has it, so it is hidden before the refresh,
    // which may show it again for a quest that is already Completed.
    successCover.HideNow();
    successCover.TweenId = successCover.cover ? successCover.cover->GetInstanceID() : 0;
    SetTitle();
    SetShortDescriptionWithProgress();
    UpdateSearchButton();
    engine::Ref<QuestsPreviewItem> self(this);
    // The arguments are ignored: the refresh reads stage and steps from the quest's data, so the
    // text has one source.
    progressChanged = value.Data().OnStageProgressChanged.Connect([self](std::int32_t, float) {
        if (self) self->SetShortDescriptionWithProgress();
    });
    // This event is common to all quests. The refresh reads only this item's own quest, and it is
    // how the Completed state reaches the success cover.
    anyStateChanged = ::Quest::OnStateChangedStatic.Connect([self](::Quest::State) {
        if (self) self->SetShortDescriptionWithProgress();
    });
}

void QuestsPreviewItem::SetTitle() {
    if (titleTextField) titleTextField->SetText(quest ? quest->Config().Title : std::string());
}

void QuestsPreviewItem::SetShortDescriptionWithProgress() {
    if (!quest) return;
    const auto& data = quest->Data();
    SetShortDescriptionWithProgress(data.CurrentStageNumber(), data.GetCurrentStageCompletedSteps());
}

void QuestsPreviewItem::SetShortDescriptionWithProgress(std::int32_t stage, float completedSteps) {
    if (!quest) return;
    const QuestConfig& config = quest->Config();
    // Has to come before the clamp: with no stages its range would run from 1 to 0, which
    // std::clamp does not allow.
    if (config.Stages.empty()) {
        engine::Log::Error("The quest list item '{}': quest '{}' has no stages to show.", Name(), config.Title);
        return;
    }
    // A quest is listed as it is accepted, before its routine enters stage 1: it shows stage 1 until then.
    const auto count = static_cast<std::int32_t>(config.Stages.size());
    // The upper bound matters too. With 2 stages, stage 0 shows stage 1 and a stage number of 3
    // shows stage 2. The completed steps are shown as passed in.
    const QuestConfig::Stage& shown = config.GetStageByNumber(std::clamp(stage, 1, count));
    if (descriptionTextField) {
        descriptionTextField->SetText(fmt::format("{0} <b>({1}/{2})</b>", shown.ShortDescription,
                                                  NumberFormat::Float(completedSteps),
                                                  NumberFormat::Float(shown.TargetStepsCount)));
    }
    // Played at each refresh, the one from Initialize included, whether or not the number has
    // changed.
    PlayCompleteStepAnimation();
    if (quest->Data().GetState() == ::Quest::State::Completed) PlayCompleteAnimation();
}

void QuestsPreviewItem::PlayCompleteStepAnimation() {
    if (!GetGameObject().ActiveInHierarchy() || !descriptionTextField) return;
    // A pop stopped halfway leaves the label enlarged and tinted. The new sequence ends at scale 1
    // and black wherever it starts from, so quick repeated steps do not add up.
    engine::Tweens::Kill(descriptionTextFieldTweenId);
    engine::Transform& label = descriptionTextField->GetTransform();
    engine::TextLabel& text = *descriptionTextField;
    // Each Join runs beside the Append before it: the label grows to 1.05 while it takes the
    // highlight colour, then shrinks to 1 while it turns black.
    engine::Tweens::NewSequence()
        .SetId(descriptionTextFieldTweenId)
        .SetUpdate(true)
        .Append(engine::Tweens::DoScale(label, StepPopScale, StepPopHalf))
        .Join(engine::UITweens::DoColor(text, successHighlight, StepPopHalf))
        .Append(engine::Tweens::DoScale(label, 1.0f, StepPopHalf))
        .Join(engine::UITweens::DoColor(text, engine::Color::Black, StepPopHalf));
}

void QuestsPreviewItem::PlayCompleteAnimation(Action onComplete) {
    // In a folded list there is nothing to watch, so the cover is simply there when the list
    // unfolds. onComplete is not called on this path.
    if (!GetGameObject().ActiveInHierarchy()) {
        successCover.ShowNow();
        return;
    }
    engine::Tweens::Kill(successCover.TweenId);
    engine::Sequence sequence = engine::Tweens::NewSequence().SetId(successCover.TweenId).SetUpdate(true);
    // Without a cover the sequence holds only the callback, so onComplete still runs.
    if (successCover.IsAssigned()) sequence.Append(successCover.Show());
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void QuestsPreviewItem::PlayShowAnimation(Action onComplete) {
    // Returns before the scale is touched, so an item added to a folded list keeps its size and
    // needs no tween to become visible. onComplete is not called then either.
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::Transform& item = GetTransform();
    // Set before the tween starts, so the item is not seen at full size for a moment.
    item.SetLocalScale(engine::Vector3::Zero);
    engine::Tweens::Kill(tweenId);
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .SetUpdate(true)
        .Append(engine::Tweens::DoScale(item, 1.0f, ShowDuration))
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void QuestsPreviewItem::UpdateSearchButton() {
    // The quest's config decides whether there is a target to look for; an item without a quest
    // gets no button.
    if (quest && quest->Config().IsShowTargetAvailable()) {
        ShowSearchButton();
    } else {
        HideSearchButton();
    }
}

void QuestsPreviewItem::ShowSearchButton() {
    if (searchButtonRect) searchButtonRect->GetGameObject().SetActive(true);
    if (!button) return;
    button->SetEnabled(true);
    // Calling this again while the button is shown keeps the one connection. HideSearchButton
    // drops it, so the next show connects anew.
    if (searchClicked.Connected()) return;
    engine::Ref<QuestsPreviewItem> self(this);
    searchClicked = button->OnClickUp.Connect([self] {
        if (self) self->ShowQuestTarget();
    });
}

void QuestsPreviewItem::HideSearchButton() {
    if (searchButtonRect) searchButtonRect->GetGameObject().SetActive(false);
    if (button) button->SetEnabled(false);
    searchClicked.Disconnect();
}

void QuestsPreviewItem::ShowQuestTarget() {
    // Goes through the manager by id, the same way as the lock button of the quest giver's info
    // box.
    if (quest && questsManager) questsManager->ShowQuestTarget(quest->Config().Id);
}

// Called by the list just before it destroys the item. The item can no longer follow its quest
// afterwards, unless Initialize is run again.
void QuestsPreviewItem::CleanUp() {
    engine::Tweens::Kill(tweenId);
    engine::Tweens::Kill(descriptionTextFieldTweenId);
    engine::Tweens::Kill(successCover.TweenId);
    progressChanged.Disconnect();
    anyStateChanged.Disconnect();
}

void QuestsPreviewItem::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "button", button);
    engine::Field(v, "successCover", successCover);
    engine::Field(v, "titleTextField", titleTextField);
    engine::Field(v, "descriptionTextField", descriptionTextField);
    engine::Field(v, "searchButtonRect", searchButtonRect);
    engine::Field(v, "successHighlight", successHighlight);
}

REGISTER_INJECTION(QuestsPreviewItem, void)
ENGINE_REGISTER_TYPE(QuestsPreviewItem, "QuestsPreviewItem", "Behaviour")
