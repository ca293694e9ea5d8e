/*
 * Keeps the visible list of quests, one cloned item for each quest added. Items are matched to
 * quests by config id, which is how TryAddQuestViewItem avoids duplicates and RemoveQuestViewItem
 * finds what to take out. Adding clones the template, fills the clone and animates it in; removing
 * cleans the item up before destroying it.
 */
#include "game/GameScripts/Quests/QuestsPreview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "game/GameScripts/Quests/Quest.h"
#include "game/GameScripts/Quests/QuestConfig.h"
#include "game/GameScripts/Quests/QuestsPreviewItem.h"
#include "game/GameScripts/Services/AssetsProvider/AssetsProvider.h"

namespace {

bool Shows(const engine::Ref<QuestsPreviewItem>& item, const Quest& quest) {
    // A destroyed item, or one with no quest yet, matches nothing.
    return item && item->Quest() && item->Quest()->Config().Id == quest.Config().Id;
}

}  // namespace

bool QuestsPreview::Contains(const Quest& quest) const {
    return std::any_of(questsViewItems.begin(), questsViewItems.end(),
                       [&](const auto& item) { return Shows(item, quest); });
}

void QuestsPreview::TryAddQuestViewItem(Quest& quest) {
    if (!Contains(quest)) AddQuestViewItem(quest);
}

// Does not look for an existing item; callers that may repeat a quest go through
// TryAddQuestViewItem.
QuestsPreviewItem* QuestsPreview::AddQuestViewItem(Quest& quest) {
    if (!questsPreviewItemTemplate || !itemsContainer) {
        // With both parts missing, the message names the template.
        engine::Log::Error("The quest list '{}' has no item {} to list '{}' with.", Name(),
                           questsPreviewItemTemplate ? "container" : "template", quest.Config().Title);
        return nullptr;
    }
    auto* item = AssetsProvider::Instantiate<QuestsPreviewItem>(questsPreviewItemTemplate->GetGameObject(),
                                                                InjectionMethod::ObjectHierarchy, itemsContainer.Get());
    if (!item) return nullptr;
    // A template kept inactive out of sight gives items that show.
    item->GetGameObject().SetActive(true);
    questsViewItems.emplace_back(item);
    item->Initialize(quest);
    // Comes after the activation above, because the animation is skipped for an item that is not
    // active in the hierarchy, as in a folded list.
    item->PlayShowAnimation();
    return item;
}

void QuestsPreview::RemoveQuestViewItem(const Quest& quest) {
    auto found = std::find_if(questsViewItems.begin(), questsViewItems.end(),
                              [&](const auto& item) { return Shows(item, quest); });
    if (found == questsViewItems.end()) return;
    if (QuestsPreviewItem* item = found->Get()) {
        // Stops the item's tweens and its quest event handlers first, so they do not go on working
        // on an item about to be destroyed.
        item->CleanUp();
        engine::Object::Destroy(&item->GetGameObject());
    }
    questsViewItems.erase(found);
}

void QuestsPreview::Clear() {
    for (auto it = questsViewItems.rbegin(); it != questsViewItems.rend(); ++it) {
        // Items already destroyed elsewhere leave an empty Ref, which is passed over.
        if (QuestsPreviewItem* item = it->Get()) engine::Object::Destroy(&item->GetGameObject());
    }
    questsViewItems.clear();
}

void QuestsPreview::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "itemsContainer", itemsContainer);
    engine::Field(v, "questsPreviewItemTemplate", questsPreviewItemTemplate);
}

ENGINE_REGISTER_TYPE(QuestsPreview, "QuestsPreview", "Behaviour")
