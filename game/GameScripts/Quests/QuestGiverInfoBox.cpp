/*
 * Fills the box's texts, switches it between its open button and its lock group, and passes button
 * clicks on as the box's own events. Both switches go through SetLocked, and the click connections
 * last from OnEnable to OnDisable. Any part may be missing and is then skipped.
 */
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void QuestGiverInfoBox::Initialize(const std::string& title, const std::string& lockDescription) {
    if (titleText) titleText->SetText(title);
    if (lockDescriptionText) lockDescriptionText->SetText(lockDescription);
    // Filling in the texts also resets the box to unlocked, so ShowLock has to come after this
    // call to take effect.
    ShowButton();
}

// Only stores the parts. Buttons handed over while the box is enabled stay unconnected until the
// next OnEnable.
void QuestGiverInfoBox::SetParts(HyperCasualButton* open, HyperCasualButton* lock, engine::RectTransform* group,
                                 engine::TextLabel* title, engine::TextLabel* lockDescription) {
    openPopupButton = open;
    lockReasonButton = lock;
    lockGroup = group;
    titleText = title;
    lockDescriptionText = lockDescription;
}

void QuestGiverInfoBox::ShowButton() { SetLocked(false); }

void QuestGiverInfoBox::ShowLock() { SetLocked(true); }

// Toggles the two as opposites, so the open button and the lock group are not both left switched
// on.
void QuestGiverInfoBox::SetLocked(bool locked) {
    if (openPopupButton) openPopupButton->GetGameObject().SetActive(!locked);
    if (lockGroup) lockGroup->GetGameObject().SetActive(locked);
}

void QuestGiverInfoBox::OnEnable() {
    // The handlers hold a Ref and test it before raising, instead of using a bare this pointer.
    engine::Ref<QuestGiverInfoBox> self(this);
    if (openPopupButton) {
        openClicked = openPopupButton->OnClickUp.Connect([self] {
            if (self) self->OnClickUp.Raise();
        });
    }
    if (lockReasonButton) {
        lockClicked = lockReasonButton->OnClickUp.Connect([self] {
            if (self) self->OnLockClickUp.Raise();
        });
    }
}

void QuestGiverInfoBox::OnDisable() {
    openClicked.Disconnect();
    lockClicked.Disconnect();
}

void QuestGiverInfoBox::VisitFields(engine::FieldVisitor& v) {
    ObjectShower::VisitFields(v);
    engine::Field(v, "openPopupButton", openPopupButton);
    engine::Field(v, "lockReasonButton", lockReasonButton);
    engine::Field(v, "lockGroup", lockGroup);
    engine::Field(v, "titleText", titleText);
    engine::Field(v, "lockDescriptionText", lockDescriptionText);
}

ENGINE_REGISTER_TYPE(QuestGiverInfoBox, "QuestGiverInfoBox", "ObjectShower")
