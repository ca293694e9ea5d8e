/*
 * Folds and unfolds the quest list by scaling its rectangle. A click on the open button goes
 * through ToggleQuests, which picks the direction from isOpen. The tweens share one id taken from
 * the instance, so starting one direction stops the other. Awake has to run first, as it finds the
 * rectangle and sets that id.
 */
#include "game/GameScripts/Quests/QuestsPreviewDropdownGroup.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Quests/QuestsPreview.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void QuestsPreviewDropdownGroup::Awake() {
    tweenId = GetInstanceID();
    if (questsPreview) {
        questsPreviewRectTransform = dynamic_cast<engine::RectTransform*>(&questsPreview->GetTransform());
    }
    if (!questsPreviewRectTransform) engine::Log::Error("The quests dropdown '{}' has no list to fold.", Name());
    HideQuestsNow();
}

// Connected here and dropped in OnDisable, so a disabled group does not react to its button.
void QuestsPreviewDropdownGroup::OnEnable() {
    if (!openButton) return;
    engine::Ref<QuestsPreviewDropdownGroup> self(this);
    openClicked = openButton->OnClickUp.Connect([self] {
        if (self) self->ToggleQuests();
    });
}

void QuestsPreviewDropdownGroup::OnDisable() { openClicked.Disconnect(); }

void QuestsPreviewDropdownGroup::OnDestroy() { engine::Tweens::Kill(tweenId); }

void QuestsPreviewDropdownGroup::Show() {
    if (openButton) openButton->GetGameObject().SetActive(true);
}

void QuestsPreviewDropdownGroup::Hide() {
    if (openButton) openButton->GetGameObject().SetActive(false);
}

void QuestsPreviewDropdownGroup::ToggleQuests() {
    if (isOpen) {
        HideQuests();
    } else {
        ShowQuests();
    }
}

void QuestsPreviewDropdownGroup::ShowQuests() {
    // Set before the rectangle is checked, so the toggle keeps alternating even without a list.
    isOpen = true;
    if (!questsPreviewRectTransform) return;
    engine::RectTransform& list = *questsPreviewRectTransform;
    list.GetGameObject().SetActive(true);
    // Folding brings both X and Y to 0, while only Y is animated here. X has to be put back to 1
    // first or the list would unfold with no width.
    list.SetLocalScale(engine::Vector3(1, 0, 1));
    // A fold still running would otherwise finish and switch the list off while it is open.
    engine::Tweens::Kill(tweenId);
    // OutBack carries the height a little past 1 before it settles there.
    engine::Sequence unfold = engine::Tweens::NewSequence().SetId(tweenId).SetUpdate(true).Append(
        engine::Tweens::DoScaleY(list, 1, duration).SetEase(engine::Ease::OutBack));
    if (openButtonArrow) {
        unfold.Join(engine::Tweens::DoLocalRotate(*openButtonArrow, engine::Vector3(0, 0, 180), duration));
    }
}

void QuestsPreviewDropdownGroup::HideQuests() {
    isOpen = false;
    if (!questsPreviewRectTransform) return;
    engine::Tweens::Kill(tweenId);
    engine::Ref<engine::RectTransform> list = questsPreviewRectTransform;
    // Height and width shrink together but not evenly. Halfway through, OutSine has covered about
    // 71% and InQuint about 3%, so the list is down to 29% of its height and still 97% of its
    // width: it folds upwards first and narrows at the end.
    engine::Tweens::NewSequence()
        .SetId(tweenId)
        .SetUpdate(true)
        .Append(engine::Tweens::DoScaleY(*list, 0, duration).SetEase(engine::Ease::OutSine))
        .Join(engine::Tweens::DoScaleX(*list, 0, duration).SetEase(engine::Ease::InQuint))
        .OnComplete([list] {
            // The list stays active until the fold ends, or the animation would not be seen.
            if (list) list->GetGameObject().SetActive(false);
        });
    // A tween of its own beside the sequence, but with the same id, so ShowQuests stops it before
    // turning the arrow the other way.
    if (openButtonArrow) {
        engine::Tweens::DoLocalRotate(*openButtonArrow, engine::Vector3::Zero, duration).SetId(tweenId).SetUpdate(true);
    }
}

void QuestsPreviewDropdownGroup::HideQuestsNow() {
    isOpen = false;
    // Also brings back an open button that Hide had switched off.
    if (openButton) openButton->GetGameObject().SetActive(true);
    if (!questsPreviewRectTransform) return;
    questsPreviewRectTransform->GetGameObject().SetActive(false);
    // The same scale that a finished fold leaves behind.
    questsPreviewRectTransform->SetLocalScale(engine::Vector3::Zero);
}

void QuestsPreviewDropdownGroup::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "questsPreview", questsPreview);
    engine::Field(v, "openButton", openButton);
    engine::Field(v, "openButtonArrow", openButtonArrow);
    engine::Field(v, "duration", duration);
}

ENGINE_REGISTER_TYPE(QuestsPreviewDropdownGroup, "QuestsPreviewDropdownGroup", "Behaviour")
