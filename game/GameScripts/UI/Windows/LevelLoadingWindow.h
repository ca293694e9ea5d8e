#pragma once
// The level machinery's loading window, with its spinner.
#include "game/GameScripts/UI/Windows/UIWindow.h"

class LevelLoadingWindow : public UIWindow {};
