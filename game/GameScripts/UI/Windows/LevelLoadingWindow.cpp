/*
 * Registers the loading window, which adds nothing to its base.
 */
#include "game/GameScripts/UI/Windows/LevelLoadingWindow.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(LevelLoadingWindow, "LevelLoadingWindow", "UIWindow")
