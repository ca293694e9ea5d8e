// A change of a currency while the upgrades popup is open in the booted game: the currency service writes the
// record and tells its listeners, among them the seven rows' price buttons, each checking the balance against
// its price. The balance stays below every price, so no button changes its look. "closed us" is the same change
// with the popup closed, whose buttons do not listen (the HUD's views, red dot and the rest still do); "rows us"
// is the open popup's part.
//
// Target: at most 20 us per change with the popup open.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/SavedGameBoot.h"
#include "engine/core/World.h"
#include "game/GameScripts/Infrastructure/Services/ServicesLocator.h"
#include "game/GameScripts/PlayerUpgrades/PlayerUpgradesPopup.h"
#include "game/GameScripts/Services/CurrencyManager/ICurrencyManager.h"
#include "game/GameScripts/Services/UIFactory/IUIFactory.h"
#include "game/GameScripts/UI/UI.h"
#include "tests/TemporaryDataDirectory.h"
#include "tests/game/Infrastructure/IntroPlayed.h"

namespace {

constexpr float FrameTime = 1.0f / 60;
constexpr int Changes = 2000;

// Seconds per change, up and down by one Bill in turn.
double SecondsPerChange(Currency& bills, int changes) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < changes; ++i) {
        if (i % 2 == 0)
            bills.Add(1);
        else
            bills.Reduce(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / changes;
}

}  // namespace

static void CurrencyChangeHeardByTheOpenUpgradesPopup(benchmark::State& state) {
    TemporaryDataDirectory data;
    SaveRecordWithIntroPlayed();
    const bool inPlay = BootIntoPlay(3600);
    ServicesLocator* locator = ServicesLocator::Instance();
    UI* ui = locator ? locator->GetService<IUIFactory>()->UI() : nullptr;
    PlayerUpgradesPopup* popup = ui ? ui->PlayerUpgradesPopup() : nullptr;
    if (!inPlay || !popup || popup->Items().size() != 7) {
        state.SkipWithError("the game did not reach its play state with the upgrades popup and its seven rows");
        engine::World::Reset();
        return;
    }
    Currency& bills = locator->GetService<ICurrencyManager>()->GetCurrency(CurrencyId::Bills);
    SecondsPerChange(bills, Changes);
    const double closed = SecondsPerChange(bills, Changes);
    popup->Show();
    for (int frame = 0; frame < 30; ++frame) engine::World::Get().Frame(FrameTime);

    bool up = true;
    for (auto _ : state) {
        if (up)
            bills.Add(1);
        else
            bills.Reduce(1);
        up = !up;
    }
    const double open = SecondsPerChange(bills, Changes);
    state.counters["closed us"] = closed * 1e6;
    state.counters["rows us"] = (open - closed) * 1e6;
    engine::World::Reset();
}
BENCHMARK(CurrencyChangeHeardByTheOpenUpgradesPopup)->Unit(benchmark::kMicrosecond);
