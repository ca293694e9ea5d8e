/*
 * Connects a button to its surrounding scroll view in Awake, so a later change of parent is not
 * followed.
 */
#include "game/GameScripts/UI/Buttons/HyperCasualButtonScrollRectDetector.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/GameScripts/UI/Buttons/HyperCasualButton.h"

void HyperCasualButtonScrollRectDetector::Awake() {
    auto* scroll = GetComponentInParent<engine::ScrollRect>(true);
    // A button outside a scroll view is normal and passes silently. The search below is for
    // HyperCasualButton, which HyperCasualButtonImage does not derive from.
    if (!scroll) return;
    auto* button = GetComponent<HyperCasualButton>();
    if (!button) {
        engine::Log::Warning("The scroll view detector on '{}' finds no button on its object.", Name());
        return;
    }
    button->SetScrollRect(scroll);
}

ENGINE_REGISTER_TYPE(HyperCasualButtonScrollRectDetector, "HyperCasualButtonScrollRectDetector", "Behaviour")
