/*
 * Sets the fill of a bar and switches its look between the disguise and the cool-down. Both public
 * icon methods go through SetIcons, so the two icons stay opposite and the fill colour matches
 * them; when to switch is left to the caller.
 */
#include "game/GameScripts/Characters/Views/CamouflageView.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/GameScripts/UI/ProgressBars/ProgressBar.h"

ENGINE_REGISTER_TYPE(CamouflageView, "CamouflageView", "CanvasGroupFader")

namespace {
constexpr engine::Color CooldownFill{0.7f, 0.7f, 0.7f, 1};
}  // namespace

void CamouflageView::UpdateProgress(float progress) {
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateFillNow(progress);
}

// Each part is checked on its own, so a view with just one icon or no fill image still updates the
// rest.
void CamouflageView::SetIcons(bool active) {
    if (engine::Image* icon = activeIcon.Get()) icon->GetGameObject().SetActive(active);
    if (engine::Image* icon = cooldownIcon.Get()) icon->GetGameObject().SetActive(!active);
    if (engine::Image* image = fill.Get()) image->SetColor(active ? engine::Color::White : CooldownFill);
}

void CamouflageView::ShowActiveIcon() { SetIcons(true); }

void CamouflageView::ShowCooldownIcon() { SetIcons(false); }

void CamouflageView::VisitFields(engine::FieldVisitor& v) {
    CanvasGroupFader::VisitFields(v);
    engine::Field(v, "progressBar", progressBar);
    engine::Field(v, "activeIcon", activeIcon);
    engine::Field(v, "cooldownIcon", cooldownIcon);
    engine::Field(v, "fill", fill);
}

void CamouflageView::SetBar(ProgressBar* value) { progressBar = value; }
