/*
 * Raises OnReady after the base class's horizontal pass, so listeners hear of every such pass, not
 * just the first.
 */
#include "game/GameScripts/UI/Common/HorizontalLayoutGroupHandler.h"

#include "engine/data/TypeRegistry.h"

void HorizontalLayoutGroupHandler::SetLayoutHorizontal() {
    HorizontalLayoutGroup::SetLayoutHorizontal();
    OnReady.Raise();
}

ENGINE_REGISTER_TYPE(HorizontalLayoutGroupHandler, "HorizontalLayoutGroupHandler", "HorizontalLayoutGroup")
