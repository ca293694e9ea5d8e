/*
 * Keeps the hole of a dark background on its target by recomputing the layout in canvas space.
 * While a target is set and the view is shown, each Update moves the frame, sizes the hole, refits
 * the background and then places the blocks. That order matters: the background is offset against
 * the frame's new position, and the blocks are worked out from the rectangles of both background
 * and hole.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/Utilities/Extensions/MathExtensions.h"
#include "game/GameScripts/Utilities/Extensions/RenderingExtensions.h"

namespace {

// The values are indices into blocks, so the list has to be filled in this order.
enum Block { Above, Below, Right, Left };

}  // namespace

void TutorialViewMask::Initialize() {
    CanvasGroupFader::Initialize();
    UpdateBackground();
    if (!blocks.empty() && blocks.front()) {
        // Only the first block's parent is switched, which turns on or off whatever blocks sit
        // under it; with a null first block nothing is switched.
        if (engine::Transform* parent = blocks.front()->Parent()) parent->GetGameObject().SetActive(useBlocks);
    }
    // Their anchors alone set their rectangles.
    for (const auto& block : blocks) {
        if (!block) continue;
        block->SetAnchoredPosition(engine::Vector2::Zero);
        block->SetSizeDelta(engine::Vector2::Zero);
    }
    // Read once here, so ResetAlpha returns to this value however often SetAlpha has changed the
    // colour since.
    if (bg) bgInitialAlpha = bg->GetColor().a;
}

void TutorialViewMask::Update() {
    TutorialView::Update();
    if (!target || !IsShown()) return;
    Snap();
    UpdateSize();
    UpdateBackground();
    UpdateBlocks();
}

void TutorialViewMask::UpdateBackground() {
    if (!bg || !main) return;
    auto* bgRect = engine::RectTransform::Of(&bg->GetTransform());
    if (!bgRect) return;
    const engine::Rect frame = main->GetRect();
    bgRect->SetSizeDelta(engine::Vector2(frame.width + BgOffset, frame.height + BgOffset));
    // The opposite of the frame's offset: main at (120, -40) gives (-120, 40), which holds a
    // background parented to main still while the hole travels.
    bgRect->SetAnchoredPosition(-main->AnchoredPosition());
    engine::Vector3 local = bgRect->LocalPosition();
    bgRect->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
}

void TutorialViewMask::Snap() {
    if (main) main->SetAnchoredPosition(GetCanvasPoint(target->Position()));
}

void TutorialViewMask::UpdateSize() {
    // A size given through SetSize stays until SetTarget clears the flag; without this check the
    // next frame would overwrite it.
    if (isSizeOverriden || !mask) return;
    if (auto* rect = engine::RectTransform::Of(target.Get())) {
        const engine::Rect r = rect->GetRect();
        // A target of 100 by 50 gives a size delta of 125 by 75.
        mask->SetSizeDelta(engine::Vector2(r.width + MaskOffset, r.height + MaskOffset));
    }
}

void TutorialViewMask::UpdateBlocks() {
    // The four indices of Block are read below, so a shorter list is left alone.
    if (!useBlocks || blocks.size() < 4 || !bg || !mask) return;
    auto* bgRect = engine::RectTransform::Of(&bg->GetTransform());
    if (!bgRect) return;
    const engine::Vector2 p = GetCanvasPoint(target->Position());
    const engine::Rect b = bgRect->GetRect();
    const engine::Rect h = mask->GetRect();
    const float nx = MathExtensions::Normalize(p.x, b.XMin(), b.XMax());
    const float ny = MathExtensions::Normalize(p.y, b.YMin(), b.YMax());
    // Half the hole as a fraction of the background, the unit that anchors use. A hole 200 wide on
    // a background 1000 wide gives ax = 0.1; with the target at nx = 0.6, the left block ends at
    // 0.5 and the right one begins at 0.7.
    const float ay = h.height * 0.5f / b.height;
    const float ax = h.width * 0.5f / b.width;
    auto place = [this](Block which, engine::Vector2 min, engine::Vector2 max) {
        if (auto& block = blocks[which]) {
            block->SetAnchorMin(min);
            block->SetAnchorMax(max);
        }
    };
    // Above and Below span the full width, Right and Left the full height, so the blocks overlap
    // at the corners and leave no gap around the hole.
    place(Above, {0, ny + ay}, {1, 1});
    place(Below, {0, 0}, {1, ny - ay});
    place(Right, {nx + ax, 0}, {1, 1});
    place(Left, {0, 0}, {nx - ax, 1});
}

void TutorialViewMask::Show(engine::Transform* newTarget) {
    SetTarget(newTarget);
    Show();
}

// Drops any fixed size along with the old target, so SetSize has to come after SetTarget or Show
// with a target, not before.
void TutorialViewMask::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
    isSizeOverriden = false;
}

void TutorialViewMask::SetSize(engine::Vector2 size) {
    if (mask) mask->SetSizeDelta(size);
    isSizeOverriden = true;
}

void TutorialViewMask::SetAlpha(float alpha) {
    if (bg) RenderingExtensions::ChangeAlpha(*bg, alpha);
}

void TutorialViewMask::ResetAlpha() { SetAlpha(bgInitialAlpha); }

engine::Vector2 TutorialViewMask::GetCanvasPoint(const engine::Vector3& world) const {
    return CanvasPointOf(uiFactory.Get(), world);
}

void TutorialViewMask::VisitFields(engine::FieldVisitor& v) {
    TutorialView::VisitFields(v);
    engine::Field(v, "main", main);
    engine::Field(v, "mask", mask);
    engine::Field(v, "bg", bg);
    engine::Field(v, "blocks", blocks);
    engine::Field(v, "target", target);
    engine::Field(v, "useBlocks", useBlocks);
}

REGISTER_INJECTION(TutorialViewMask, void)
ENGINE_REGISTER_TYPE(TutorialViewMask, "TutorialViewMask", "TutorialView")
