// A frame of the booted game in its play state while a reward is shown at its busiest: 75 currency icons in
// flight (three flights of 25), 33 UI score texts rising (as many as the spawner lets live) and four amounts
// counting up. The frame is measured whole; its counter "feedback us" is the time those add, against the same
// game's frames before they started.
//
// Target: the feedback's part at most 50 us per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/support/SavedGameBoot.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/DocumentLoader.h"
#include "engine/ui/Canvas.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/AttractableParticlesSystemUI.h"
#include "game/AssetsHyperCasualTemplate/AttractableParticlesUI/Scripts/CurrencyAttractableParticlesPlayer.h"
#include "game/AssetsHyperCasualTemplate/ScoreText/Scripts/ScoreTextSpawner.h"
#include "game/GameScripts/Currency/CurrencyView.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

constexpr float FrameTime = 1.0f / 60;
// Long enough that nothing ends while the benchmark runs.
constexpr float Endless = 1.0e6f;
constexpr int BaselineFrames = 600;

// Four amount views in a row along the top of the canvas, as the HUD's.
nlohmann::json ViewsDocument() {
    nlohmann::json views = nlohmann::json::array();
    for (int i = 0; i < 4; ++i) {
        views.push_back({{"name", "View" + std::to_string(i)},
                         {"transform", {{"type", "RectTransform"}, {"anchoredPosition", {-300 + 200 * i, -60}}, {"sizeDelta", {200, 80}}}},
                         {"components", {{{"type", "CurrencyView"}, {"textField", 10 + i}}}},
                         {"children", {{{"name", "Label"},
                                        {"transform", {{"type", "RectTransform"}, {"sizeDelta", {200, 80}}}},
                                        {"components", {{{"type", "TextLabel"}, {"id", 10 + i}, {"fontSize", 48}}}}}}}});
    }
    return {{"objects", {{{"name", "Views"},
                          {"transform", {{"type", "RectTransform"}, {"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 120}}}},
                          {"children", views}}}}};
}

double SecondsOf(int frames) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine::World::Get().Frame(FrameTime);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

static void FrameOfTheRewardFeedback(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
    const bool inPlay = BootIntoPlay();
    ServicesLocator* locator = ServicesLocator::Instance();
    UI* ui = locator ? locator->GetService<IUIFactory>()->UI() : nullptr;
    auto* spawner = locator ? locator->GetService<ScoreTextSpawner>() : nullptr;
    if (!inPlay || !ui || !ui->CurrencyAttractableParticlesPlayer() || !spawner) {
        state.SkipWithError("the game did not reach its play state with the UI root and the score texts");
        engine::World::Reset();
        return;
    }
    SecondsOf(60);
    const double baseline = SecondsOf(BaselineFrames) / BaselineFrames;

    CurrencyAttractableParticlesPlayer& player = *ui->CurrencyAttractableParticlesPlayer();
    int flights = 0;
    for (CurrencyId id : {CurrencyId::Bills, CurrencyId::Intel, CurrencyId::Gems}) {
        player.GetAttractableParticlesSystem(id).PlayUI({0, -400}, {0, 800}, 25, Endless, [&flights] { ++flights; });
    }
    int texts = 0;
    for (int i = 0; i < 33; ++i) {
        if (spawner->ShowUIText(engine::Vector3(0, 1, 0), "+1000<sprite=0>", Endless)) ++texts;
    }
    auto roots = engine::DocumentLoader::LoadObjects(ViewsDocument(), "bench-views.json",
                                                     &engine::World::Get().ActiveScene());
    roots[0]->GetTransform().SetParent(&ui->Canvas()->GetTransform(), false);
    engine::World::Get().ActivateNew(*roots[0]);
    std::vector<CurrencyView*> views = roots[0]->GetComponentsInChildren<CurrencyView>();
    for (CurrencyView* view : views) view->SetText(1'000'000'000, Endless, nullptr);
    if (texts != 33 || views.size() != 4) {
        state.SkipWithError("the load did not start whole");
        engine::World::Reset();
        return;
    }

    double loaded = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const double seconds = SecondsOf(1);
        state.SetIterationTime(seconds);
        loaded += seconds;
        ++frames;
    }
    int counting = 0;
    for (CurrencyView* view : views) counting += view->IsCountingUp() ? 1 : 0;
    if (flights != 0 || counting != 4 || spawner->LiveCount() != 33) state.SkipWithError("part of the load ended early");
    state.counters["baseline us"] = baseline * 1e6;
    state.counters["feedback us"] = (loaded / static_cast<double>(frames) - baseline) * 1e6;
    engine::World::Reset();
}
BENCHMARK(FrameOfTheRewardFeedback)->UseManualTime()->Unit(benchmark::kMicrosecond);
