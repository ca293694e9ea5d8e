/*
 * Gives the path views their common start and stop. Initialize turns the points into local
 * positions, Play sets the finger on the first and hands Loop a fresh sequence under the view's
 * id, and Stop kills by that id.
 */
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewPath.h"

#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

void TutorialViewPath::Initialize() {
    CanvasGroupFader::Initialize();
    path.clear();
    for (const auto& point : points) {
        // Null points are skipped, so path can be shorter than points.
        if (point) path.push_back(GetTransform().InverseTransformPoint(point->Position()));
    }
}

void TutorialViewPath::Play() {
    Stop();
    TryInitialize();
    TutorialView::Play();
    // Also guards the Loop overrides, which may take front() and back() of the path without a
    // check of their own.
    if (path.empty() || !finger) {
        engine::Log::Error("The tutorial view '{}' needs a finger and at least one point to play.", Name());
        return;
    }
    finger->SetLocalPosition(path.front());
    Loop(*finger, engine::Tweens::NewSequence().SetId(&GetTransform()));
}

void TutorialViewPath::Stop() {
    TutorialView::Stop();
    engine::Tweens::Kill(&GetTransform());
}

void TutorialViewPath::VisitFields(engine::FieldVisitor& v) {
    TutorialView::VisitFields(v);
    engine::Field(v, "points", points);
}

REGISTER_INJECTION(TutorialViewPath, void)
ENGINE_REGISTER_TYPE(TutorialViewPath, "TutorialViewPath", "TutorialView")
