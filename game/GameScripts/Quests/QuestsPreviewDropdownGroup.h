#pragma once
// The HUD's quest list behind its open button: the button toggles the list, which unfolds downwards with the
// button's arrow turning over and folds away again. It starts folded. Its animations run on unscaled time.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class RectTransform;
}  // namespace engine

class HyperCasualButton;
class QuestsPreview;

class QuestsPreviewDropdownGroup : public engine::Behaviour {
public:
    ::QuestsPreview* QuestsPreview() const { return questsPreview.Get(); }
    bool IsOpen() const { return isOpen; }
    // Show or hide the open button alone.
    void Show();
    void Hide();
    void ToggleQuests();
    void ShowQuests();
    void HideQuests();
    void HideQuestsNow();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<::QuestsPreview> questsPreview;
    engine::Ref<HyperCasualButton> openButton;
    engine::Ref<engine::RectTransform> openButtonArrow;
    float duration = 0.3f;
    bool isOpen = false;
    std::int32_t tweenId = 0;
    engine::Ref<engine::RectTransform> questsPreviewRectTransform;
    engine::ScopedConnection openClicked;
};
