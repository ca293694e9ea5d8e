#pragma once
// Boots the game from its boot scene on the record saved in the data directory, on a manual clock, for the
// benchmarks that measure the running game: the start-up itself, or calls and frames once in play.
#include <benchmark/benchmark.h>

// Steps 1/60 s frames until the play state; false when frameLimit frames do not get there.
bool BootIntoPlay(int frameLimit = 600);

// Each iteration one start-up on the saved record; an error ends the benchmark when one does not reach play.
void MeasureStartUps(benchmark::State& state);
