#pragma once
// The HUD's list of the accepted and completed quests: at most one item per quest, each cloned from the item
// template (which stands outside the items' container) with its services.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

class Quest;
class QuestsPreviewItem;

class QuestsPreview : public engine::Behaviour {
public:
    // Some item shows a quest of the same id.
    bool Contains(const Quest& quest) const;
    void TryAddQuestViewItem(Quest& quest);
    // None when the list has no template or container to build it from.
    QuestsPreviewItem* AddQuestViewItem(Quest& quest);
    void RemoveQuestViewItem(const Quest& quest);
    void Clear();
    const std::vector<engine::Ref<QuestsPreviewItem>>& Items() const { return questsViewItems; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Ref<engine::Transform> itemsContainer;
    engine::Ref<QuestsPreviewItem> questsPreviewItemTemplate;
    std::vector<engine::Ref<QuestsPreviewItem>> questsViewItems;
};
