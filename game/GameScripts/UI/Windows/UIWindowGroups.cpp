/*
 * Switches the pages of a window, either at once or through fades that run together in one
 * sequence. That sequence is shared state: both ShowGroup overloads and OnDestroy kill it first,
 * so a fade from an earlier switch does not work against the new one. Empty page references are
 * skipped, which leaves the indexes of the others unchanged.
 */
#include "game/GameScripts/UI/Windows/UIWindowGroups.h"

#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace {

void SetPageInteraction(engine::CanvasGroup& page, bool on) {
    page.SetBlocksRaycasts(on);
    page.SetInteractable(on);
}

}  // namespace

void UIWindowGroups::ShowGroup(int index) {
    sequence.Kill();
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        engine::CanvasGroup* page = groups[i].Get();
        if (!page) continue;
        if (i == index) {
            page->SetAlpha(1);
            page->GetGameObject().SetActive(true);
        } else {
            page->GetGameObject().SetActive(false);
            page->SetAlpha(0);
        }
        SetPageInteraction(*page, i == index);
    }
}

void UIWindowGroups::ShowGroup(int index, float time) {
    sequence.Kill();
    sequence = engine::Tweens::NewSequence();
    for (int i = 0; i < static_cast<int>(groups.size()); ++i) {
        engine::CanvasGroup* page = groups[i].Get();
        if (!page) continue;
        if (i == index) {
            page->GetGameObject().SetActive(true);
            page->SetAlpha(0);
            SetPageInteraction(*page, true);
            sequence.Join(engine::UITweens::DoFade(*page, 1, time));
        } else if (page->GetGameObject().ActiveSelf()) {
            // Input is cut as the fade starts, not when it ends, so a page on its way out cannot
            // take clicks.
            SetPageInteraction(*page, false);
            // The callback runs later, when the page may be gone, so it holds a Ref it can test
            // instead of the raw pointer.
            engine::Ref<engine::CanvasGroup> fading(page);
            sequence.Join(engine::UITweens::DoFade(*page, 0, time).OnComplete([fading] {
                if (fading) fading->GetGameObject().SetActive(false);
            }));
        }
    }
}

void UIWindowGroups::OnDestroy() {
    sequence.Kill();
    UIWindow::OnDestroy();
}

void UIWindowGroups::VisitFields(engine::FieldVisitor& v) {
    UIWindow::VisitFields(v);
    engine::Field(v, "groups", groups);
}

ENGINE_REGISTER_TYPE(UIWindowGroups, "UIWindowGroups", "UIWindow")
