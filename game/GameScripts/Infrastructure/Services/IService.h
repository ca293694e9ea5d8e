#pragma once
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"

// A service held by the registry: one object per type for the whole run.
class IService : public virtual IInjectable {};
