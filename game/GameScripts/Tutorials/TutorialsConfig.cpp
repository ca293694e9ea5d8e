/*
 * Visits the fields of the base container first, then adds the sequence of tutorial ids.
 */
#include "game/GameScripts/Tutorials/TutorialsConfig.h"

#include "engine/data/TypeRegistry.h"

void TutorialsConfig::VisitFields(engine::FieldVisitor& v) {
    ConfigsContainerDictionary::VisitFields(v);
    engine::Field(v, "TutorialsSequence", TutorialsSequence);
}

ENGINE_REGISTER_TYPE(TutorialsConfig, "TutorialsConfig", "")
