// Layout and drawing: SIZEXIT followed by a full WINRDRAW of a stack of
// four panel windows (an action-bar panel, a 60-row scrolling list, a
// spreadsheet and an entry form), and DOSCROLL of a list by one row with
// the redraw it makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/event.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "tests/support/world.h"

namespace {

std::string barPanel(void) {
    std::string t = ":ACTIONBAR\n:ACTION 1 File/M=1\n";
    for (int i = 0; i < 5; i++)
        t += ":SCHOICE " + std::to_string(11 + i) + " File choice " + std::to_string(i) +
             "/M=1/K=F" + std::to_string(i + 5) + "\n";
    t += ":ACTION 2 Options/M=1\n:MCHOICE1 21 Wide\n:MCHOICE1 22 Narrow\n:ENDACTIONBAR\n"
         ":PANELTITLE Start a Program\n:INSTRUCT Select a choice and press Enter.\n";
    for (int i = 0; i < 8; i++)
        t += ":SCHOICE " + std::to_string(100 + i) + " Choice " + std::to_string(i) + "/M=1\n";
    return t + ":COMMON\n:ACTION 32000 F1=Help\n:ACTION 32003 F3=Exit\n"
               ":LONGACTION 32010 F10=Actions\n:ENDCOMMON\n";
}

// A selection list holds at most 49 choices: the 60 rows are a text area.
std::string listPanel(void) {
    std::string t = ":PANELTITLE A Long List\n:INSTRUCT Read on.\n:HEADING Line\n"
                    ":ROWSLI Lines\n:CONSTANTTEXT\n";
    for (int i = 0; i < 60; i++)
        t += "  Line number " + std::to_string(i) + " of a long text that scrolls\n";
    return t + ":ENDTEXT\n:COMMON\n:ACTION 32000 F1=Help\n:ENDCOMMON\n";
}

std::string formPanel(void) {
    std::string t = ":PANELTITLE An Entry Form\n";
    for (int i = 0; i < 12; i++)
        t += ":ENTRY " + std::to_string(200 + i) + " Entry field " + std::to_string(i) +
             " [                    ]\n";
    return t + ":ENDPANEL\n";
}

WINDOW *listWindow;

void setup(void) {
    rz_world(0);
    rz_library({{"BAR.UIA", barPanel()},
                {"LIST.UIA", listPanel()},
                {"SHEET.UIA", ":PANELTITLE Sheet\n:SPREADSHEET 1\n:ENDPANEL\n"},
                {"FORM.UIA", formPanel()}});
    const char *names[] = {"BAR", "LIST", "SHEET", "FORM"};
    WINDOW *bottom = nullptr;
    for (int i = 0; i < 4; i++) {
        WINDOW *w = rz_window(22, 76, (s16)(i % 2), (s16)(i * 1), names[i]);
        if (MKPANEL(names[i]) != 0)
            std::abort();
        SIZEXIT();
        if (i == 0)
            bottom = w;
        if (i == 1)
            listWindow = w;
    }
    // Laid out from the bottom window: the walk takes every window above.
    activeWindow = currentWindow = bottom;
}

void BM_LayoutAndRepaint(benchmark::State &state) {
    setup();
    for (auto _ : state) {
        SIZEXIT();
        WINRDRAW();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LayoutAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_Layout(benchmark::State &state) {
    setup();
    for (auto _ : state)
        SIZEXIT();
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMicrosecond);

void BM_ScrollOneRow(benchmark::State &state) {
    setup();
    activeWindow = currentWindow = listWindow;
    FLD *cell = nullptr;
    for (FLD *f = listWindow->viewports->fields; f && !cell; f = f->next)
        if (f->type == 0 && f->aux != nullptr)
            cell = f;
    if (cell == nullptr)
        std::abort();
    char dir = 'd';
    for (auto _ : state) {
        if (DOSCROLL(dir, cell) == 0) {
            dir = dir == 'd' ? 'u' : 'd';
            DOSCROLL(dir, cell);
        }
    }
}
BENCHMARK(BM_ScrollOneRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
