// MKPANEL of a large panel: 400 lines with 150 body fields, a 100-line
// constant text, a 40-choice list, an action bar, a key area and rules.
// Reports the time per panel (parse and release) and, under guarded
// memory, the bytes a built panel holds.
#include <benchmark/benchmark.h>

#include <string>

#include "core/memory.h"
#include "core/modes.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tests/support/world.h"

namespace {

// Builds one large panel text in memory and runs MKPANEL over it in two benchmarks. Both call
// setup first, which makes the text the library member BIG.UIA and opens a window for the panel.
// One benchmark takes the time in mode 0, the other runs under MF_GUARD and reads TOTALLOC around
// the build. Each round ends with RMDMFLOW, so panels do not pile up from one round to the next.
std::string bigpanel(void) {
    std::string t;
    int lines = 0;
    // Every line has to be added through here: the filler loop at the end trusts the count.
    auto line = [&](const std::string &s) {
        t += s + "\n";
        lines++;
    };
    line(":ACTIONBAR");
    line(":ACTION 1 File/M=1");
    for (int i = 0; i < 4; i++)
        line(":SCHOICE " + std::to_string(11 + i) + " File choice " + std::to_string(i) + "/M=1");
    line(":ACTION 2 Edit/M=1");
    for (int i = 0; i < 4; i++)
        line(":SCHOICE " + std::to_string(21 + i) + " Edit choice " + std::to_string(i) + "/M=1/K=Ctrl+E");
    line(":ENDACTIONBAR");
    line(":PANELTITLE A Panel of Some Size");
    line(":INSTRUCT Select choices, fill in the fields and press Enter.");
    line(":INSTRUCT Press F3 to leave without saving.");
    for (int i = 0; i < 40; i++)
        line(":SCHOICE " + std::to_string(100 + i) + " Choice number " + std::to_string(i) + "/M=1/H=CHOICEHLP");
    for (int i = 0; i < 25; i++)
        line(":ENTRY " + std::to_string(200 + i) + " Entry field " + std::to_string(i) + " [            ]/T=U");
    for (int i = 0; i < 57; i++)
        line(":TEXT    A line of plain text, number " + std::to_string(i));
    line(":CONSTANTTEXT");
    for (int i = 0; i < 100; i++)
        line("  Constant text line " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog");
    line(":ENDTEXT");
    line(":SCRLSELFLD 300/H=LISTHELP");
    for (int i = 0; i < 40; i++)
        line(":SCHOICE List entry " + std::to_string(i));
    line(":ENDSELFLD");
    line(":COMMON");
    line(":ACTION 32000 F1=Help");
    line(":ACTION 32003 F3=Exit");
    line(":ACTION 32001 F12=Cancel");
    line(":ENDCOMMON");
    line(":PROCESS");
    // The rules name numbers defined above, choices 100 to 107 and entry 200, so a renumbering has
    // to change both places.
    for (int i = 0; i < 8; i++)
        line(":IFSELECT " + std::to_string(100 + i) + " :AND :IFKEY Enter :PANEL NEXT" + std::to_string(i));
    line(":IFDATA 200 YES :INFOMSG SAVED");
    line(":IFKEY F3 :QUIT");
    line(":ENDPANEL");
    // The lines above come to 298, so 102 fillers follow :ENDPANEL. Lines added above take the
    // place of fillers until 400 is reached.
    while (lines < 400)
        line(".* filler comment to bring the text to its 400 lines");
    return t;
}

void setup(u16 mode) {
    rz_world(mode);
    rz_library({{"BIG.UIA", bigpanel()}});
    rz_window(25, 80, 0, 0, "Bench");
}

void BM_Mkpanel(benchmark::State &state) {
    setup(0);
    for (auto _ : state) {
        if (MKPANEL("BIG") != 0)
            state.SkipWithError("panel error");
        // Inside the timed loop, so the reported time is build plus release.
        RMDMFLOW(0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Mkpanel)->Unit(benchmark::kMicrosecond);

void BM_MkpanelBytes(benchmark::State &state) {
    setup(MF_GUARD);
    s32 held = 0;
    for (auto _ : state) {
        s32 before = TOTALLOC;
        if (MKPANEL("BIG") != 0)
            state.SkipWithError("panel error");
        // Taken before RMDMFLOW, while the panel still stands. The value is overwritten in each
        // round, so the counter shows the last round and not a mean.
        held = TOTALLOC - before;
        RMDMFLOW(0);
    }
    state.counters["bytes_per_panel"] = held;
}
BENCHMARK(BM_MkpanelBytes)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
