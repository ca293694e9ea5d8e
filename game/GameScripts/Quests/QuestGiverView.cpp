/*
 * Shows at most one of three parts above a quest giver: the exclamation mark, the question mark or
 * the info box. SetData stores what each view should look like and redraws the one in use, while
 * ShowMark and ShowCanvas switch between the views. Both end in ShowOnly, which shows one part and
 * hides the others. Changes are animated while the giver's model is visible and instant otherwise.
 */
#include "game/GameScripts/Quests/QuestGiverView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/GameScripts/Quests/IQuestGiver.h"
#include "game/GameScripts/Quests/QuestGiverInfoBox.h"
#include "game/GameScripts/Quests/QuestMark.h"

void QuestGiverView::Construct() {
    giver = questGiver ? questGiver->GetComponent<IQuestGiver>() : nullptr;
}

void QuestGiverView::SetParts(engine::GameObject* giverObject, QuestMark* exclamation, QuestMark* question,
                              QuestGiverInfoBox* box) {
    questGiver = giverObject;
    exclamationMark = exclamation;
    questionMark = question;
    questGiverInfoBox = box;
    // Looks the giver up again, so the cached one matches the new object.
    Construct();
}

IQuestGiver* QuestGiverView::QuestGiver() const {
    if (giver) return giver.Get();
    // A view that was never injected (a test's, an editor's) still finds its giver.
    return questGiver ? questGiver->GetComponent<IQuestGiver>() : nullptr;
}

// Without a giver or a model this is false, so parts then appear and vanish without animation.
bool QuestGiverView::IsVisible() const {
    IQuestGiver* body = QuestGiver();
    engine::Renderer* model = body ? body->Model() : nullptr;
    return model && model->IsVisible();
}

// Runs once, on the first real show if not called earlier, so all parts start hidden before one is
// shown.
void QuestGiverView::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    OnInitialize();
}

void QuestGiverView::OnInitialize() { HideNow(); }

// Each value is stored before its view is redrawn, since ShowMark and ShowCanvas read the stored
// ones. The view not in use picks up its new values when it is next shown.
void QuestGiverView::SetData(MarkType mark, MarkVisibility visibility, CanvasType canvas) {
    currentMarkType = mark;
    currentMarkVisibility = visibility;
    if (currentViewType == ViewType::Mark) ShowMark();
    currentCanvasType = canvas;
    if (currentViewType == ViewType::Canvas) ShowCanvas();
}

void QuestGiverView::ShowMark() {
    if (currentMarkVisibility == MarkVisibility::Hidden) {
        // The view type is left as it is, so if marks were in use, a later SetData with a visible
        // mark brings the mark back.
        HideAll();
        return;
    }
    currentViewType = ViewType::Mark;
    Initialize();
    ShowOnly(currentMarkType == MarkType::Question ? static_cast<ObjectShower*>(questionMark.Get())
                                                   : static_cast<ObjectShower*>(exclamationMark.Get()));
    // Both marks get the active or inactive look, not just the shown one, so the hidden mark
    // matches too.
    for (QuestMark* mark : {exclamationMark.Get(), questionMark.Get()}) {
        if (!mark) continue;
        if (currentMarkVisibility == MarkVisibility::Active) mark->MakeActive();
        else mark->MakeInactive();
    }
}

void QuestGiverView::ShowCanvas() {
    if (currentCanvasType == CanvasType::Hidden) {
        HideAll();
        return;
    }
    currentViewType = ViewType::Canvas;
    Initialize();
    ShowOnly(questGiverInfoBox.Get());
    // Anything other than Locked that gets past the Hidden check shows the open button.
    if (currentCanvasType == CanvasType::Locked) LockInfoBox();
    else UnlockInfoBox();
}

void QuestGiverView::HideAll() {
    Hide(exclamationMark.Get());
    Hide(questionMark.Get());
    Hide(questGiverInfoBox.Get());
}

void QuestGiverView::HideNow() {
    for (ObjectShower* part : {static_cast<ObjectShower*>(exclamationMark.Get()),
                               static_cast<ObjectShower*>(questionMark.Get()),
                               static_cast<ObjectShower*>(questGiverInfoBox.Get())}) {
        if (part) part->HideNow();
    }
}

void QuestGiverView::LockInfoBox() {
    if (questGiverInfoBox) questGiverInfoBox->ShowLock();
}

void QuestGiverView::UnlockInfoBox() {
    if (questGiverInfoBox) questGiverInfoBox->ShowButton();
}

void QuestGiverView::ShowOnly(ObjectShower* shown) {
    // The casts are needed because a braced list in a loop must have one element type, and marks
    // and the box differ.
    for (ObjectShower* part : {static_cast<ObjectShower*>(exclamationMark.Get()),
                               static_cast<ObjectShower*>(questionMark.Get()),
                               static_cast<ObjectShower*>(questGiverInfoBox.Get())}) {
        // If the wanted part is missing, shown is null: the existing parts are all hidden and Show
        // ignores the null.
        if (part == shown) Show(part);
        else Hide(part);
    }
}

void QuestGiverView::Show(ObjectShower* part) const {
    if (!part) return;
    if (IsVisible()) part->Show(AnimationsDuration);
    else part->ShowNow();
}

void QuestGiverView::Hide(ObjectShower* part) const {
    if (!part) return;
    if (IsVisible()) part->Hide(AnimationsDuration);
    else part->HideNow();
}

void QuestGiverView::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "questGiver", questGiver);
    engine::Field(v, "exclamationMark", exclamationMark);
    engine::Field(v, "questionMark", questionMark);
    engine::Field(v, "questGiverInfoBox", questGiverInfoBox);
}

REGISTER_INJECTION(QuestGiverView, void)
ENGINE_REGISTER_TYPE(QuestGiverView, "QuestGiverView", "Behaviour")
