#include "game/GameScripts/Utilities/Extensions/RandomExtensions.h"

int RandomExtensions::RandomInvert() { return engine::Random::Value() < 0.5f ? -1 : 1; }
