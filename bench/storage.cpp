// The game saves its whole progress record when it loses focus; that save should stay well under 5 ms and
// cost little more than the disk write itself.
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BareWrite.h"
#include "bench/support/ScratchFolder.h"
#include "bench/support/SideBySide.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"

using namespace engine;

namespace {

template <std::size_t N>
std::array<std::string, N> Names(const char* prefix) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = prefix + std::to_string(i);
    return names;
}

struct Upgrade {
    std::string Id;
    std::int32_t Level = 0;
    float Progress = 0;
    bool Unlocked = false;
    void VisitFields(FieldVisitor& v) {
        Field(v, "Id", Id);
        Field(v, "Level", Level);
        Field(v, "Progress", Progress);
        Field(v, "Unlocked", Unlocked);
    }
};

// About a hundred scalar fields and a few lists, the size of the game's progress record.
struct ProgressRecord {
    std::array<std::int32_t, 50> counters{};
    std::array<std::int64_t, 15> amounts{};
    std::array<float, 20> ratios{};
    std::array<bool, 10> flags{};
    std::array<std::string, 5> texts;
    std::vector<Upgrade> upgrades;
    std::vector<std::int64_t> history;
    std::map<int, int> levelStars;

    void VisitFields(FieldVisitor& v) {
        static const auto counterNames = Names<50>("Counter");
        static const auto amountNames = Names<15>("Amount");
        static const auto ratioNames = Names<20>("Ratio");
        static const auto flagNames = Names<10>("Flag");
        static const auto textNames = Names<5>("Text");
        for (std::size_t i = 0; i < counters.size(); ++i) Field(v, counterNames[i], counters[i]);
        for (std::size_t i = 0; i < amounts.size(); ++i) Field(v, amountNames[i], amounts[i]);
        for (std::size_t i = 0; i < ratios.size(); ++i) Field(v, ratioNames[i], ratios[i]);
        for (std::size_t i = 0; i < flags.size(); ++i) Field(v, flagNames[i], flags[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) Field(v, textNames[i], texts[i]);
        Field(v, "Upgrades", upgrades);
        Field(v, "History", history);
        Field(v, "LevelStars", levelStars);
    }
};

ProgressRecord Sample() {
    ProgressRecord r;
    for (std::size_t i = 0; i < r.counters.size(); ++i) r.counters[i] = static_cast<std::int32_t>(i * 37);
    for (std::size_t i = 0; i < r.amounts.size(); ++i) r.amounts[i] = static_cast<std::int64_t>(i) * 1'000'000'007;
    for (std::size_t i = 0; i < r.ratios.size(); ++i) r.ratios[i] = 1.0f / static_cast<float>(i + 3);
    for (std::size_t i = 0; i < r.texts.size(); ++i) r.texts[i] = "text number " + std::to_string(i);
    for (int i = 0; i < 40; ++i) r.upgrades.push_back({"upgrade-" + std::to_string(i), i, 0.1f * i, i % 2 == 0});
    for (int i = 0; i < 100; ++i) r.history.push_back(637'000'000'000'000'000LL + i);
    for (int i = 0; i < 60; ++i) r.levelStars[i] = i % 4;
    return r;
}

// The whole save as the game does it: serialise, write a temporary file, flush it to disk, rename, flush the
// folder. Target: within 1.2x of writing the same bytes bare; the second run's baseline flushes the folder
// as well, which shows what the save's own work costs beyond that second flush.
void BM_SaveProgress(benchmark::State& state) {
    const bool syncFolder = state.range(0) != 0;
    ScratchFolder folder;
    SaveStore store(folder.Path() / "save.json");
    ProgressRecord record = Sample();
    store.Save("Progress", record);
    const std::string bytes = AtomicFile::Read(store.Path()).value_or("");
    SideBySide compare(state, 1.2);
    for (auto _ : state) {
        ++record.counters[0];
        compare.Engine([&] { store.Save("Progress", record); });
        compare.Baseline([&] { BareWrite(folder.Path() / "bare.json", bytes, syncFolder); });
    }
    compare.Report();
}
BENCHMARK(BM_SaveProgress)
    ->ArgName("baseline_flushes_folder")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_SerialiseProgress(benchmark::State& state) {
    ProgressRecord record = Sample();
    for (auto _ : state) {
        std::string text = ToJson(record).dump(1, '\t');
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_SerialiseProgress)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress(benchmark::State& state) {
    ProgressRecord record = Sample();
    nlohmann::json json = ToJson(record);
    for (auto _ : state) {
        ProgressRecord back;
        JsonReadContext context;
        context.strict = false;
        FromJson(json, back, context);
        benchmark::DoNotOptimize(back.counters.data());
    }
}
BENCHMARK(BM_LoadProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
