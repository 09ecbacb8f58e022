// The time that one frame of each effect takes, the machine's bookkeeping included. The programs
// run unchanged on the scripted host, with the shipped data, and their set-up is not timed.

#include <benchmark/benchmark.h>

#include "tests/support/effects.h"

namespace {

// QUARTETS' first plasma moves on by itself after 499; ORBITALS shows all its figures in 600.
int FramesToTime(const Effect& effect) { return effect.program == "ORBITALS" ? 600 : 490; }

void TimeFrames(benchmark::State& state, const Effect& effect) {
  ScriptedPc pc;
  pc.CopyFilesFrom(PROGRAM_DIR);
  RunEffect(pc, effect, [&](int) { return state.KeepRunning(); });
}

}  // namespace

int main(int argc, char** argv) {
  for (const Effect& effect : AllEffects()) {
    benchmark::RegisterBenchmark(effect.name.c_str(), TimeFrames, effect)
        ->Iterations(FramesToTime(effect))
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
