/*
 * Collects the rectangles of all size fitters beneath the object once and rebuilds their layouts
 * on request. ForceUpdate makes one pass over the list; ForceUpdateNextFrame starts a routine on
 * the injected runner that makes one such pass per frame. The forceUpdate field decides whether a
 * pass rebuilds immediately or only marks the layouts for rebuilding.
 */
#include "game/GameScripts/UI/Common/ContentSizeFitterUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/events/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScripts/Services/RoutineRunner/IRoutineRunner.h"

void ContentSizeFitterUpdater::TryInitialize() {
    if (isInitialized) return;
    isInitialized = true;
    // The list is filled a single time, so fitters added to the subtree later are not rebuilt.
    for (engine::ContentSizeFitter* fitter : GetComponentsInChildren<engine::ContentSizeFitter>())
        if (auto* rect = engine::RectTransform::Of(&fitter->GetTransform()))
            rectTransforms.emplace_back(rect);
}

void ContentSizeFitterUpdater::ForceUpdate() {
    TryInitialize();
    for (const auto& rect : rectTransforms) {
        // A rectangle may have been destroyed since it was collected.
        if (!rect) continue;
        if (forceUpdate)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        else
            engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void ContentSizeFitterUpdater::ForceUpdateNextFrame() {
    // Without a runner there is nothing to spread the work over, so a single pass stands in for
    // the eight.
    if (!routineRunner) {
        engine::Log::Error("The content size fitter updater on '{}' has no routine runner: it rebuilds at once.",
                           Name());
        ForceUpdate();
        return;
    }
    routineRunner->StartRoutine(UpdateOverFrames(engine::Ref<ContentSizeFitterUpdater>(this)));
}

// Static, with the updater passed by value: the routine keeps its own reference in its frame and
// can test it after each wait, ending quietly once the updater is gone.
engine::Routine ContentSizeFitterUpdater::UpdateOverFrames(engine::Ref<ContentSizeFitterUpdater> updater) {
    co_await engine::NextFrame{};
    for (int i = 0; i < SpreadFrames; ++i) {
        if (!updater) co_return;
        updater->ForceUpdate();
        co_await engine::NextFrame{};
    }
}

void ContentSizeFitterUpdater::VisitFields(engine::FieldVisitor& v) {
    Behaviour::VisitFields(v);
    engine::Field(v, "forceUpdate", forceUpdate);
}

REGISTER_INJECTION(ContentSizeFitterUpdater, void)
ENGINE_REGISTER_TYPE(ContentSizeFitterUpdater, "ContentSizeFitterUpdater", "Behaviour")
