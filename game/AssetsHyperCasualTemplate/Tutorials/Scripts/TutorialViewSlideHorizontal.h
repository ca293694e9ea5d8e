#pragma once
// To the last point and back, again and again.
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewPath.h"

class TutorialViewSlideHorizontal : public TutorialViewPath {
protected:
    void Loop(engine::Transform& fingerTransform, engine::Sequence sequence) override;
};
