/*
 * Registers the fixture's types under the names that documents use.
 */
#include "ContentFixture.h"
#include "engine/data/TypeRegistry.h"

ENGINE_REGISTER_TYPE(TestConfig, "TestConfig", "")
ENGINE_REGISTER_TYPE(TestLink, "TestLink", "Behaviour")
ENGINE_REGISTER_TYPE(TestProbe, "TestProbe", "Behaviour")
