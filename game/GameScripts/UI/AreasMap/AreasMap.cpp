/*
 * Matches the map's items to the saved record of captured regions and marks one of them.
 * Initialize runs at each enabling, sets which items show and hides the marker. HighlightArea has
 * to come after it: it finds the item by id, starts its pulse and moves the marker onto it.
 */
#include "game/GameScripts/UI/AreasMap/AreasMap.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/Services/PlayerProgressManager/IPlayerProgressManager.h"
#include "game/GameScripts/UI/AreasMap/AreasMapItem.h"

ENGINE_REGISTER_TYPE(AreasMap, "AreasMap", "Behaviour")
REGISTER_INJECTION(AreasMap, void)

void AreasMap::SetParts(std::vector<engine::Ref<AreasMapItem>> items, engine::Image* marker) {
    areaItems = std::move(items);
    markerIcon = marker;
}

void AreasMap::Initialize() {
    // Not injected: the map keeps its template's look.
    if (!playerProgressManager) return;
    auto areas = playerProgressManager->PlayerProgress().Areas;
    for (const auto& ref : areaItems) {
        AreasMapItem* item = ref.Get();
        // A progress record without areas hides every item.
        if (item) item->GetGameObject().SetActive(areas && areas->IsAreaCaptured(item->Id()));
    }
    if (engine::Image* marker = markerIcon.Get()) marker->GetGameObject().SetActive(false);
}

AreasMapItem* AreasMap::GetAreaItem(AreaId id) const {
    for (const auto& ref : areaItems) {
        if (ref && ref->Id() == id) return ref.Get();
    }
    return nullptr;
}

void AreasMap::HighlightArea(AreaId id) {
    AreasMapItem* item = GetAreaItem(id);
    if (!item) return;
    item->StartHighlight();
    if (engine::Image* marker = markerIcon.Get()) {
        // The local position is copied as it is, so the marker and the items need parents that
        // share the same origin and scale.
        marker->GetTransform().SetLocalPosition(item->GetTransform().LocalPosition());
        marker->GetGameObject().SetActive(true);
    }
}

void AreasMap::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "areaItems", areaItems);
    engine::Field(v, "markerIcon", markerIcon);
}
