// Compiled by a test with the engine's include directories: the engine's own header is found, the game's
// header named by PROBE_HEADER must not be.
#include "engine/math/Vector3.h"
#include PROBE_HEADER
