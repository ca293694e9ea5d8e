#pragma once
// Rebuilds the layouts of the size fitters in its subtree: at once, or spread over the 8 frames after the next
// one, as nested fitters settle one level per rebuild. The spread rebuilds run on the global routine runner,
// so they go on when the updater's object is deactivated meanwhile.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/GameScripts/Infrastructure/Services/IInjectable.h"
#include "game/GameScripts/Infrastructure/Services/InjectionTable.h"

namespace engine {
class RectTransform;
}  // namespace engine

class IRoutineRunner;

class ContentSizeFitterUpdater : public engine::Behaviour, public IInjectable {
public:
    static constexpr int SpreadFrames = 8;

    void ForceUpdate();
    // Every call starts its own spread.
    void ForceUpdateNextFrame();

    void Awake() override { TryInitialize(); }
    void VisitFields(engine::FieldVisitor& v) override;

private:
    INJECTION_ACCESS
    void Construct(engine::Ref<IRoutineRunner> runner) { routineRunner = runner; }

    void TryInitialize();
    static engine::Routine UpdateOverFrames(engine::Ref<ContentSizeFitterUpdater> updater);

    bool forceUpdate = false;
    engine::Ref<IRoutineRunner> routineRunner;
    std::vector<engine::Ref<engine::RectTransform>> rectTransforms;
    bool isInitialized = false;
};
