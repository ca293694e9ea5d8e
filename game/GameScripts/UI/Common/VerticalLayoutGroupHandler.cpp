/*
 * Raises OnReady after the base class's vertical pass, so listeners hear of every such pass, not
 * just the first.
 */
#include "game/GameScripts/UI/Common/VerticalLayoutGroupHandler.h"

#include "engine/data/TypeRegistry.h"

void VerticalLayoutGroupHandler::SetLayoutVertical() {
    VerticalLayoutGroup::SetLayoutVertical();
    OnReady.Raise();
}

ENGINE_REGISTER_TYPE(VerticalLayoutGroupHandler, "VerticalLayoutGroupHandler", "VerticalLayoutGroup")
