/*
 * Registers the header's factory for injection, naming no base class.
 */
#include "GameScripts/Services/TestGameFactory.h"

REGISTER_INJECTION(TestGameFactory, void)
