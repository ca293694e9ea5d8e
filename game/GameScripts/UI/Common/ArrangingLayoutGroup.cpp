/*
 * Runs the base class's horizontal input pass before arranging, because the arrangement works on
 * the children gathered there.
 */
#include "game/GameScripts/UI/Common/ArrangingLayoutGroup.h"

#include "engine/data/TypeRegistry.h"

void ArrangingLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    ArrangeChildren();
}

ENGINE_REGISTER_TYPE(ArrangingLayoutGroup, "ArrangingLayoutGroup", "LayoutGroup")
