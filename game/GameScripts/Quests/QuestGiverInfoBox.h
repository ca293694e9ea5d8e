#pragma once
// The box above a giver while the spy stands near: the title with an open button, or the lock group with the
// reason the quest is locked and a button that shows that reason. Its click events are raised only while it
// is enabled.
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Common/ObjectShower.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

class HyperCasualButton;

class QuestGiverInfoBox : public ObjectShower {
public:
    using ObjectShower::Initialize;

    engine::Event<> OnClickUp;
    engine::Event<> OnLockClickUp;

    // Both texts, then the open button.
    void Initialize(const std::string& title, const std::string& lockDescription);
    void ShowButton();
    void ShowLock();

    void SetParts(HyperCasualButton* open, HyperCasualButton* lock, engine::RectTransform* group,
                  engine::TextLabel* title, engine::TextLabel* lockDescription);
    HyperCasualButton* OpenPopupButton() const { return openPopupButton.Get(); }
    HyperCasualButton* LockReasonButton() const { return lockReasonButton.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void SetLocked(bool locked);

    engine::Ref<HyperCasualButton> openPopupButton;
    engine::Ref<HyperCasualButton> lockReasonButton;
    engine::Ref<engine::RectTransform> lockGroup;
    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<engine::TextLabel> lockDescriptionText;
    engine::ScopedConnection openClicked;
    engine::ScopedConnection lockClicked;
};
