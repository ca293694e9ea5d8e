#pragma once
// Moves to the last point, then jumps back to the first.
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewPath.h"

class TutorialViewCut : public TutorialViewPath {
protected:
    void Loop(engine::Transform& fingerTransform, engine::Sequence sequence) override;
};
