#pragma once
// The map of the regions on the region window: a region's item shows once it is captured, and the captured
// region of the moment is highlighted under the marker.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"
#include "game/GameScripts/Levels/AreaId.h"

namespace engine {
class Image;
}  // namespace engine

class AreasMapItem;
class IPlayerProgressManager;

class AreasMap : public engine::Behaviour, public IInjectable {
public:
    // Each item active exactly when its region is captured; the marker hidden.
    void Initialize();
    // The first item of the region; none when the map has none.
    AreasMapItem* GetAreaItem(AreaId id) const;
    // A region without an item highlights nothing and leaves the marker as it was.
    void HighlightArea(AreaId id);

    void SetParts(std::vector<engine::Ref<AreasMapItem>> items, engine::Image* marker);
    engine::Image* Marker() const { return markerIcon.Get(); }

    void OnEnable() override { Initialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(IPlayerProgressManager* progressManager) { playerProgressManager = progressManager; }

    std::vector<engine::Ref<AreasMapItem>> areaItems;
    engine::Ref<engine::Image> markerIcon;
    IPlayerProgressManager* playerProgressManager = nullptr;
};
