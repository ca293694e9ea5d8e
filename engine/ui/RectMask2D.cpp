/*
 * Registers the rectangular mask type under its name, based on Behaviour.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::RectMask2D, "RectMask2D", "Behaviour")
