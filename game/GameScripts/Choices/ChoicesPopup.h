#pragma once
// The choices popup: a giver's event with one row per answer on its first page; an answer leads to the
// outcome page, which can only be left with OK. OK applies the answer's currency changes (added currencies fly
// from the outcome page), hides the popup, sends the giver away for the event's minutes and takes the event out
// of the saved pool. An OK whose changes cannot be applied logs, closes the popup and sends no one away.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/GameScripts/Choices/ChoiceConfig.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

class ChoiceGiverSpawner;
class ChoicesOutcomeGroup;
class ChoicesPopupItem;
class ContentSizeFitterUpdater;
class ICurrencyManager;
class IPlayerProgressManager;
class IVibrationController;

class ChoicesPopup : public UIPopup {
public:
    void Initialize(const ChoiceConfig& config, ChoiceGiverSpawner* giver);
    void UpdateTitle();
    void SpawnChoiceItems();
    void SpawnChoiceItem(const ChoiceConfig::Choice& choice);
    void ShowChoicesGroup();
    void ShowOutcomeGroup(const ChoiceConfig::Choice& choice);
    void Clear();

    ChoicesOutcomeGroup* OutcomeGroup() const { return outcomeGroup.Get(); }
    const std::vector<engine::Ref<ChoicesPopupItem>>& Items() const { return items; }

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void OnShow() override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<ICurrencyManager> currencies, engine::Ref<IVibrationController> vibration,
                   IPlayerProgressManager* progress);

    void OnOk();

    engine::Ref<ChoicesPopupItem> itemTemplate;
    engine::Ref<ChoicesPopupItem> itemRVTemplate;
    engine::Ref<engine::RectTransform> choicesGroup;
    engine::Ref<ChoicesOutcomeGroup> outcomeGroup;
    engine::Ref<ContentSizeFitterUpdater> contentSizeFitterUpdater;
    engine::Ref<engine::TextLabel> titleText;
    engine::Ref<ICurrencyManager> currencyManager;
    engine::Ref<IVibrationController> vibrationController;
    IPlayerProgressManager* playerProgressManager = nullptr;
    const ChoiceConfig* choiceConfig = nullptr;
    engine::Ref<ChoiceGiverSpawner> choiceGiverSpawner;
    std::vector<engine::Ref<ChoicesPopupItem>> items;
    engine::ScopedConnection onOk;
};
