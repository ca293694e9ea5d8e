#pragma once
// The UI's share of the frame: the enabled canvases, ray casters and event systems, the live layout groups,
// and the layouts marked for rebuild. At the start of each frame (after input sampling) it places the
// screen-space canvases and lets the current event system deliver pointer events; in the layout phase
// (after LateUpdate) it places the canvases again, marks the layout groups whose children or size changed
// since they were laid out, and rebuilds the layouts marked for rebuild.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;
class EventSystem;
class GraphicRaycaster;
class IFontMetrics;
class LayoutGroup;
class Material;
class RectTransform;
class SpriteSheet;

class UISystem final : public WorldModule {
public:
    UISystem();
    ~UISystem() override;
    static UISystem& Get() { return World::Get().Module<UISystem>(); }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Front to back: canvases drawn by a later camera first (CanvasCamera::DrawDepth), then higher sorting
    // orders, then the canvas enabled last.
    std::vector<Canvas*> Canvases() const;

    void AddRaycaster(GraphicRaycaster& raycaster);
    void RemoveRaycaster(GraphicRaycaster& raycaster);
    // Enabled ray casters whose canvas is enabled, in the canvases' front-to-back order.
    std::vector<GraphicRaycaster*> Raycasters() const;

    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    // The first enabled event system; none when every one is disabled.
    EventSystem* CurrentEventSystem() const;

    // For LayoutGroup, from OnEnable and OnDisable.
    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(LayoutGroup& group);
    // Marks every live layout group whose children or size changed since it was laid out.
    void MarkChangedLayouts();

    // Layout roots to rebuild in the next layout pass, each once.
    void MarkForRebuild(RectTransform& layoutRoot);
    bool IsMarkedForRebuild(const RectTransform& layoutRoot) const;
    void RebuildMarked();

    // How text labels measure; a fixed-metrics font until the window installs a real one (none restores it).
    const IFontMetrics& FontMetrics() const { return *fontMetrics; }
    void SetFontMetrics(std::shared_ptr<const IFontMetrics> metrics);

    // What graphics without a material of their own are drawn with; one for the run, made on first use.
    Material& DefaultMaterial();
    // The sheet of <sprite=N> for labels that name none (the game sets its currency icons here).
    SpriteSheet* DefaultSpriteSheet() const;
    void SetDefaultSpriteSheet(SpriteSheet* sheet);
    // Loads the sheet the catalogue's manifest names (blocking) and makes it the default; a manifest naming none
    // leaves the default alone, a sheet that fails to load is logged and leaves none. Called at launch.
    void LoadDefaultSpriteSheet();

    void PlaceCanvases();
    int NextEnableOrder() { return ++enableCounter; }

private:
    Ref<SpriteSheet> defaultSpriteSheet;
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<GraphicRaycaster>> raycasters;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<Ref<RectTransform>> marked;
    std::shared_ptr<const IFontMetrics> fontMetrics;
    std::unique_ptr<Material> defaultMaterial;
    int enableCounter = 0;
};

}  // namespace engine
