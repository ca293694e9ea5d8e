#pragma once
// The UI's share of the frame: the enabled canvases, ray casters and event systems, and the layouts marked
// for rebuild. At the start of each frame (after input sampling) it places the screen-space canvases and
// lets the current event system deliver pointer events; in the layout phase (after LateUpdate) it places
// the canvases again.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;
class EventSystem;
class GraphicRaycaster;

class UISystem final : public WorldModule {
public:
    UISystem();
    static UISystem& Get() { return World::Get().Module<UISystem>(); }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Front to back: higher sorting orders first, then the canvas enabled last.
    std::vector<Canvas*> Canvases() const;

    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);
    // Enabled ray casters whose canvas is enabled, in the canvases' front-to-back order.
    std::vector<GraphicRaycaster*> Raycasters() const;

    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    // The first enabled event system; none when every one is disabled.
    EventSystem* CurrentEventSystem() const;

    void PlaceCanvases();
    int NextEnableOrder() { return ++enableCounter; }

private:
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;
    int enableCounter = 0;
};

}  // namespace engine
