#pragma once
// A person of the city: the base of the recruitable kinds and of the quest givers.
#include "game/GameScripts/Characters/Core/Character.h"

class NPC : public Character {};
