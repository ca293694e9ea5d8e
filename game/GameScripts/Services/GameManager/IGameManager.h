/*
 * An empty service interface under which a game manager can be registered.
 */
#pragma once
#include "game/GameScripts/Infrastructure/Services/IService.h"

class IGameManager : public IService {};
