#pragma once
// The class of the spy's template.
#include "game/GameScripts/Characters/Core/Player.h"

class Spy : public Player {};
