/*
 * Holds the prop's link to its region, empty until Initialize is given the owner.
 */
#include "game/GameScripts/Levels/AreaProp.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameScripts/Levels/Area.h"

void AreaProp::Initialize(Area* owner) { area = owner; }

Area* AreaProp::OwnerArea() const { return area.Get(); }

ENGINE_REGISTER_TYPE(AreaProp, "AreaProp", "Behaviour")
