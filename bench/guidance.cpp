// The player's guidance in the booted game, in its play state:
// - a frame with four indicators on the spy pointing at their targets, ten realtime countdowns counting (each
//   with its clock view), the tutorial mask and tap shown and the camouflage tutorial waiting for its press.
//   Its counter "guidance us" is the time those add, against the same game's frames before they started.
//   Target: at most 25 us per frame.
// - opening the choices popup on an event with three answers, its next frame (the layout) included.
//   Target: at most 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/SavedGameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "game/AssetsHyperCasualTemplate/Timer/Scripts/TimerRealtime.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewMask.h"
#include "game/AssetsHyperCasualTemplate/Tutorials/Scripts/TutorialViewTap.h"
#include "game/GameScripts/Choices/ChoicesConfig.h"
#include "game/GameScripts/Choices/ChoicesPopup.h"
#include "game/GameScripts/Indicators/Indicator.h"
#include "game/GameScripts/Infrastructure/Services/ServicesInjector.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/ConfigsProvider/IConfigsProvider.h"
#include "game/GameScripts/Services/IndicatorsProvider/IIndicatorsProvider.h"
#include "game/GameScripts/Services/TutorialManager/ITutorialsManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/Popups/UIPopup.h"
#include "game/GameScripts/UI/UI.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

// Game time handed to the world for a frame. The loop in SecondsOf never waits for it, so frames
// run back to back and only their computing is measured.
constexpr float FrameTime = 1.0f / 60;
// Ten seconds of game time at FrameTime; the baseline is the mean over these, so a single slow
// frame weighs little in it.
constexpr int BaselineFrames = 600;

// Ten countdowns on one object, each with a clock label.
nlohmann::json TimersDocument() {
    nlohmann::json children = nlohmann::json::array();
    nlohmann::json timers = nlohmann::json::array();
    // Ids must not clash within the document, because references are resolved by id: timers take
    // 900 to 909, views the even numbers from 1000, labels the odd ones after them. Timer 3 is
    // 903, its view 1006 and its label 1007.
    for (int i = 0; i < 10; ++i) {
        const int view = 1000 + 2 * i;
        timers.push_back({{"type", "TimerRealtime"}, {"id", 900 + i}, {"timerViews", {view}}});
        children.push_back({{"name", "View" + std::to_string(i)},
                            {"components", {{{"type", "TimerView"}, {"id", view}, {"timeTextField", view + 1}},
                                            {{"type", "TextLabel"}, {"id", view + 1}}}}});
    }
    // The extra pair of braces makes "objects" an array holding one object, so the loaded roots
    // have the timers' object at index 0.
    return {{"objects", {{{"name", "Timers"}, {"components", timers}, {"children", children}}}}};
}

// Returns the wall time of the whole run of frames, not of one; callers divide where they need a
// mean. It also serves to let the game advance, with the result dropped.
double SecondsOf(int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine::World::Get().Frame(FrameTime);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The booted game in its play state, or none.
ServicesLocator* Boot() { return BootIntoPlay() ? ServicesLocator::Instance() : nullptr; }

}  // namespace

// Boots the game, takes the baseline, then adds the load, lets it settle and times single frames.
// The benchmark library may call this several times while it looks for an iteration count, so each
// call boots afresh and resets the shared world on every way out.
static void FrameOfTheGuidance(benchmark::State& state) {
    TemporaryDataDirectory data;
    // Saved before the boot, so that the start-up finds a record with the intro played.
    SaveRecordWithIntroPlayed();
    ServicesLocator* locator = Boot();
    auto* indicators = locator ? locator->GetService<IIndicatorsProvider>() : nullptr;
    auto* tutorials = locator ? locator->GetService<ITutorialsManager>() : nullptr;
    auto* factory = locator ? locator->GetService<IUIFactory>() : nullptr;
    // A failed boot leaves the three pointers null, so this one test covers it too. SkipWithError
    // only marks the run and does not leave the function, hence the explicit return.
    if (!indicators || !tutorials || !factory || !factory->UI()) {
        state.SkipWithError("the game did not reach its play state with its indicators, tutorials and UI");
        engine::World::Reset();
        return;
    }
    // A second of game time passes unmeasured, keeping the first frames after the boot out of the
    // baseline.
    SecondsOf(60);
    const double baseline = SecondsOf(BaselineFrames) / BaselineFrames;

    // The callbacks below capture this vector by reference and may run in a later frame, so it has
    // to outlive them. Quest is asked for twice to make up the four.
    std::vector<engine::Ref<Indicator>> attached;
    for (IndicatorId id : {IndicatorId::Quest, IndicatorId::Quest, IndicatorId::ToQuest, IndicatorId::ToChoice}) {
        indicators->AttachIndicatorToPlayer<Indicator>(id, [&attached](Indicator* i) { attached.emplace_back(i); });
    }
    auto* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({40, 0, 40});
    auto roots = engine::DocumentLoader::LoadObjects(TimersDocument(), "bench-timers.json",
                                                     &engine::World::Get().ActiveScene());
    // Injection comes before activation, so the timers and views have their services by the time
    // they start to run.
    ServicesInjector::Inject(roots[0], InjectionMethod::ObjectHierarchy);
    engine::World::Get().ActivateNew(*roots[0]);
    // An hour is far beyond the settling frames, at most 600 + 180 of them or 13 seconds of game
    // time. The count after the measured loop confirms that none ran out.
    for (TimerRealtime* timer : roots[0]->GetComponents<TimerRealtime>()) timer->StartCountdownSeconds(3600);
    tutorials->StartCamoSkillTutorial();
    // Waits for both the tutorial popup and the four indicators, and stops as soon as they are
    // there. After 600 frames it gives up without an error of its own; the check further down
    // catches missing indicators.
    for (int frame = 0; frame < 600 && (!factory->CamoTutorialPopup() || attached.size() < 4); ++frame) {
        engine::World::Get().Frame(FrameTime);
    }
    if (UIPopup* popup = factory->CamoTutorialPopup()) popup->Hide();
    SecondsOf(180);  // the popup fades and goes, the splash plays, the button is marked
    // Targets are set only now, when the indicators exist; a reference whose indicator has gone is
    // passed over.
    for (const auto& indicator : attached) {
        if (indicator) indicator->SetTarget(&target->GetTransform());
    }
    TutorialViewMask* mask = factory->TutorialMask();
    TutorialViewTap* tap = factory->TutorialTap();
    // Without this check a load that came up only in part would be reported as a cheap frame.
    if (attached.size() != 4 || !mask || !mask->IsShown() || !tap || !tap->IsShown()) {
        state.SkipWithError("the load did not start whole");
        engine::World::Reset();
        return;
    }

    // Summed here as well as given to the library, because the "guidance us" counter needs its own
    // mean to set against the baseline.
    double loaded = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf(1);
        state.SetIterationTime(seconds);
        loaded += seconds;
        ++frames;
    }
    // Looks again after the loop: a countdown that ended or a mask that went away would have made
    // the later frames lighter. It reads the components, so it must come before the world is
    // reset.
    int counting = 0;
    for (TimerRealtime* timer : roots[0]->GetComponents<TimerRealtime>()) counting += timer->IsActive() ? 1 : 0;
    if (counting != 10 || !mask->IsShown()) state.SkipWithError("part of the load ended early");
    state.counters["baseline us"] = baseline * 1e6;
    // Both means are in seconds, so 1e6 turns the difference into microseconds: 0.00012 loaded
    // less 0.00010 baseline gives 20. Noise can push a small difference below zero.
    state.counters["guidance us"] = (loaded / static_cast<double>(frames) - baseline) * 1e6;
    engine::World::Reset();
}
BENCHMARK(FrameOfTheGuidance)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times one opening per iteration by hand, so that closing the popup again stays out of the figure
// without pausing the library's timer.
static void OpeningTheChoicesPopup(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
    ServicesLocator* locator = Boot();
    auto* factory = locator ? locator->GetService<IUIFactory>() : nullptr;
    ChoicesPopup* popup = factory && factory->UI() ? factory->UI()->ChoicesPopup() : nullptr;
    auto* configs = locator ? locator->GetService<IConfigsProvider>() : nullptr;
    if (!popup || !configs) {
        state.SkipWithError("the game has no choices popup");
        engine::World::Reset();
        return;
    }
    const ChoiceConfig& senator = configs->GetConfig<ChoicesConfig>()->GetConfig(ChoiceId::BribeSenator);
    for (auto _ : state) {
        // The timed part runs from filling the popup to the end of the next frame. That frame
        // steps the whole booted game, so the figure includes more than the popup's own layout.
        auto start = std::chrono::steady_clock::now();
        popup->Initialize(senator, nullptr);
        popup->Show();
        engine::World::Get().Frame(FrameTime);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        // Hiding and a further frame are untimed and bring the popup back to its closed state, so
        // that every iteration measures an opening.
        popup->HideNow();
        engine::World::Get().Frame(FrameTime);
    }
    // Checked once, after the last HideNow, so it relies on the items staying in the popup while
    // it is hidden.
    if (popup->Items().size() != 3) state.SkipWithError("the popup did not show three answers");
    engine::World::Reset();
}
BENCHMARK(OpeningTheChoicesPopup)->UseManualTime()->Unit(benchmark::kMicrosecond);
