#pragma once
// Along a Catmull-Rom curve through every point.
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewPath.h"

class TutorialViewMove : public TutorialViewPath {
protected:
    void Loop(engine::Transform& fingerTransform, engine::Sequence sequence) override;
};
