/*
 * Keeps lists of weakly held UI objects and drives them from two frame hooks. Components register
 * through the Add and Remove pairs, and the queries skip entries that have died or are disabled,
 * so a stale entry does no harm until a later add or remove on that list prunes it. Pointer events
 * and layout both start by placing the canvases, since each works from their current placement.
 * Layout then turns changed groups into marks and drains the marks as one batch. Shared defaults
 * (material, font metrics, sprite sheet) live here too.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/assets/Catalogue.h"
#include "engine/core/FramePhase.h"
#include "engine/events/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/ui/SpriteSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Drops dead references first, then appends the item unless it is already listed. An item added
// twice keeps its first position, which matters where list order decides, as in
// CurrentEventSystem.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const auto& r : list) {
        if (r.Get() == &item) return;
    }
    list.emplace_back(&item);
}

// Prunes dead references in the same sweep; removing an item that is not listed is harmless.
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
}

// Sorts front to back: canvases drawn by a later camera first, then higher sorting orders, then the canvas
// enabled last. Each item's canvas is looked at once.
template <class T, class CanvasOf>
void SortFrontToBack(std::vector<T*>& items, CanvasOf&& canvasOf) {
    struct Keyed {
        float depth;
        int order;
        int enabled;
        T* item;
    };
    // The keys are gathered up front so that the comparisons never go back to a canvas or its
    // camera.
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (T* item : items) {
        const Canvas& c = canvasOf(*item);
        keyed.push_back({CanvasCamera::DrawDepth(c), c.SortingOrder(), c.EnableOrder(), item});
    }
    // A later key counts only when the earlier ones tie: with equal depths, orders 5 and 2 put 5
    // first whatever their enable numbers; with equal orders too, enable number 9 comes before 4.
    // Items equal in all three, such as two ray casters on one canvas, keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.order != b.order) return a.order > b.order;
        return a.enabled > b.enabled;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) items[i] = keyed[i].item;
}

}  // namespace

UISystem::UISystem() : fontMetrics(std::make_shared<FixedFontMetrics>()) {
    // Pointer events read this frame's input sample.
    InputSystem::Get();
    World::Get().AddHook(FramePhase::PointerEvents, [this] {
        PlaceCanvases();
        if (EventSystem* current = CurrentEventSystem()) current->Process();
    });
    // Marking comes before rebuilding so that a group found changed is laid out in this same pass,
    // not a frame later.
    World::Get().AddHook(FramePhase::Layout, [this] {
        PlaceCanvases();
        MarkChangedLayouts();
        RebuildMarked();
    });
}

void UISystem::AddCanvas(Canvas& canvas) { AddOnce(canvases, canvas); }
void UISystem::RemoveCanvas(Canvas& canvas) { RemoveItem(canvases, canvas); }

std::vector<Canvas*> UISystem::Canvases() const {
    std::vector<Canvas*> out;
    for (const auto& r : canvases) {
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    }
    SortFrontToBack(out, [](const Canvas& c) -> const Canvas& { return c; });
    return out;
}

void UISystem::AddRaycaster(GraphicRaycaster& raycaster) { AddOnce(raycasters, raycaster); }
void UISystem::RemoveRaycaster(GraphicRaycaster& raycaster) { RemoveItem(raycasters, raycaster); }

std::vector<GraphicRaycaster*> UISystem::Raycasters() const {
    std::vector<GraphicRaycaster*> out;
    for (const auto& r : raycasters) {
        GraphicRaycaster* g = r.Get();
        if (!g || !g->IsActiveAndEnabled()) continue;
        Canvas* c = g->GetCanvas();
        // The sort below dereferences each ray caster's canvas, so those without one must be
        // dropped here.
        if (c && c->IsActiveAndEnabled()) out.push_back(g);
    }
    SortFrontToBack(out, [](const GraphicRaycaster& g) -> const Canvas& { return *g.GetCanvas(); });
    return out;
}

void UISystem::AddEventSystem(EventSystem& system) { AddOnce(eventSystems, system); }
void UISystem::RemoveEventSystem(EventSystem& system) { RemoveItem(eventSystems, system); }

// Takes the earliest registered system that is enabled; disabling it hands over to the next, and
// enabling it again takes the role back.
EventSystem* UISystem::CurrentEventSystem() const {
    for (const auto& r : eventSystems) {
        if (EventSystem* e = r.Get(); e && e->IsActiveAndEnabled()) return e;
    }
    return nullptr;
}

void UISystem::AddLayoutGroup(LayoutGroup& group) { AddOnce(layoutGroups, group); }
void UISystem::RemoveLayoutGroup(LayoutGroup& group) { RemoveItem(layoutGroups, group); }

void UISystem::MarkChangedLayouts() {
    for (const auto& r : layoutGroups) {
        if (LayoutGroup* g = r.Get(); g && g->IsActiveAndEnabled() && g->LayoutChanged()) g->SetDirty();
    }
}

void UISystem::MarkForRebuild(RectTransform& layoutRoot) { AddOnce(marked, layoutRoot); }

bool UISystem::IsMarkedForRebuild(const RectTransform& layoutRoot) const {
    for (const auto& r : marked) {
        if (r.Get() == &layoutRoot) return true;
    }
    return false;
}

void UISystem::RebuildMarked() {
    // A rebuild may mark again (a fitter resizing a group's child); those wait for the next pass.
    std::vector<Ref<RectTransform>> batch;
    // Swapping leaves the member list empty, so marks made during the loop neither invalidate the
    // iteration nor extend it. A root being rebuilt no longer counts as marked and can therefore
    // be marked again. Roots destroyed since they were marked are skipped.
    batch.swap(marked);
    for (const auto& r : batch) {
        if (RectTransform* rect = r.Get()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

// Defined here because the header only forward-declares Material, and destroying its unique_ptr
// needs the complete type.
UISystem::~UISystem() = default;

SpriteSheet* UISystem::DefaultSpriteSheet() const { return defaultSpriteSheet.Get(); }

void UISystem::SetDefaultSpriteSheet(SpriteSheet* sheet) { defaultSpriteSheet = sheet; }

void UISystem::LoadDefaultSpriteSheet() {
    const std::string& guid = Catalogue::GetManifest().DefaultSpriteSheet();
    if (guid.empty()) return;
    AssetHandle<SpriteSheet> sheet = Catalogue::LoadAssetAsync<SpriteSheet>(guid);
    sheet.WaitForCompletion();
    // A failed load is only logged; the empty result is still stored below, replacing an earlier
    // default.
    if (!sheet.Result()) {
        Log::Error("The default sprite sheet {} did not load: {}; inline sprites show nothing.", guid, sheet.Error());
    }
    SetDefaultSpriteSheet(sheet.Result());
}

// The reference stays valid for as long as this module lives, since the material is never replaced
// once made.
Material& UISystem::DefaultMaterial() {
    if (!defaultMaterial) {
        defaultMaterial = std::make_unique<Material>();
        defaultMaterial->SetName("Default UI Material");
        defaultMaterial->SetShaderName("UI/Default");
    }
    return *defaultMaterial;
}

void UISystem::SetFontMetrics(std::shared_ptr<const IFontMetrics> metrics) {
    fontMetrics = metrics ? std::move(metrics) : std::make_shared<FixedFontMetrics>();
}

void UISystem::PlaceCanvases() {
    for (const auto& r : canvases) {
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) c->UpdateScreenPlacement();
    }
}

}  // namespace engine
