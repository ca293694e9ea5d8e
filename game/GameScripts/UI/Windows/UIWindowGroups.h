#pragma once
// A window made of pages, of which one shows at a time. Unlike the window's own animation, the page fades run
// on scaled time.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/GameScripts/UI/Windows/UIWindow.h"

class UIWindowGroups : public UIWindow {
public:
    // At once: the page of the index shows, every other one is inactive. An index outside the pages shows none.
    void ShowGroup(int index);
    // Faded over the time: the page of the index fades in from alpha 0 (also when it already shows); the other
    // pages that are active fade out from where they are and then leave the hierarchy.
    void ShowGroup(int index, float time);

    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    UIWindowGroups() = default;

private:
    std::vector<engine::Ref<engine::CanvasGroup>> groups;
    engine::Sequence sequence;
};
