#pragma once
// The designers' tutorial entries and their sequence: loaded with the configs, driving nothing yet.
#include <vector>

#include "game/GameScripts/Configs/ConfigsContainerDictionary.h"
#include "game/GameScripts/Tutorials/TutorialConfig.h"
#include "game/GameScripts/Tutorials/TutorialId.h"

class TutorialsConfig : public ConfigsContainerDictionary<TutorialConfig, TutorialId> {
public:
    // A base class cannot name a nested type of its derived class, so the entry lives beside the config.
    using TutorialConfig = ::TutorialConfig;

    std::vector<TutorialId> TutorialsSequence;

    void VisitFields(engine::FieldVisitor& v) override;
};
