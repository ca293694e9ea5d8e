/*
 * Registers the outline behaviour by name, with Behaviour as its base.
 */
#include "engine/render/CameraOutline.h"

#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(engine::CameraOutline, "CameraOutline", "Behaviour")
