// Start-up costs: loading the panel library directory (283 entries), and
// the guarded and plain allocators.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/memory.h"
#include "core/modes.h"
#include "tests/support/world.h"

// Times two start-up costs apart from each other: dropping and reloading a directory of 200 small
// members, and a 64-byte allocation with its release, once in mode 0 and once under MF_GUARD.
static void LibraryDirectory(benchmark::State &state) {
    rz_world(0);
    std::vector<std::pair<std::string, std::string>> members;
    for (int i = 0; i < 200; i++)
        members.push_back({"PANEL" + std::to_string(i) + ".UIA", ":TEXT x\n"});
    rz_library(members);
    for (auto _ : state) {
        // Without the unload, core_libload would meet a directory that is already loaded; its own
        // cost is part of the time.
        rz_unload();
        benchmark::DoNotOptimize(core_libload());
    }
}
BENCHMARK(LibraryDirectory)->Unit(benchmark::kMicrosecond);

static void Allocate(benchmark::State &state) {
    rz_world(state.range(0) ? MF_GUARD : 0);
    for (auto _ : state) {
        void *p = SYSALLOC(64);
        benchmark::DoNotOptimize(p);
        SYSFREE(p, 0, 0);
    }
    state.SetLabel(state.range(0) ? "guarded" : "plain");
}
BENCHMARK(Allocate)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
