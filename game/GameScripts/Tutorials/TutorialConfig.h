#pragma once
// One designers' tutorial entry. Known to the game as TutorialsConfig::TutorialConfig.
#include "engine/data/FieldVisitor.h"
#include "game/GameScripts/Tutorials/TutorialId.h"

class TutorialConfig {
public:
    TutorialId Id = TutorialId::UpgradeRecruitingSpeed;

    void VisitFields(engine::FieldVisitor& v) { engine::Field(v, "Id", Id); }
};
