// Benchmarks of the window service: a full repaint of five overlapping
// windows into the screen model, and what the terminal backend sends to a
// pseudo-terminal when one cell changes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include "service/svcint.h"

namespace {

// Drives the window service through its table, first against the screen model alone and then with
// the terminal backend writing to a pseudo-terminal. Both benchmarks bind the table with
// SVCTESTBIND before they make the five windows, and share the same repaint. The terminal one
// reads the master side to count the bytes that each present sends.
SVCTAB t;

struct Geo {
    s16 row, col, height, width;
};
// The first window spans rows -2 to 24 and columns -1 to 80, so it covers a whole 25 x 80 screen
// with its side edges outside.
const Geo WINDOWS[5] = {
    {-2, -1, 27, 82}, {2, 4, 18, 60}, {5, 12, 14, 50}, {8, 30, 12, 40}, {12, 20, 10, 36},
};

void make_windows(void) {
    for (const Geo &g : WINDOWS) {
        WINDOW *w = t.MKWINDOW(g.height, g.width, " Sample window ", nullptr, 0);
        w->row = g.row;
        w->col = g.col;
    }
}

// What WINRDRAW does: every window bottom to top, frame, title line and a
// screenful of text.
void repaint(void) {
    static const char TEXT[] = "The quick brown fox jumps over the lazy dog, 0123456789 "
                               "and then some more text to fill the widest window row.";
    t.CLRSCRN();
    WINDOW *w = t.TOPWIN(254, 255);
    // Painting has to start at the bottom, so that each higher window overwrites what it covers.
    while (w->below)
        w = w->below;
    for (; w; w = w->above) {
        t.PAINTWIN(w);
        if (w->width <= 80)
            t.WINDECOR(w, 0);
        // For a height of 10 this fills rows 2 to 8, leaving the top two rows and the last one
        // alone.
        for (s16 r = 2; r < w->height - 1; r++)
            t.PUTTEXT(w, r, 1, (s16)(w->width - 2), (u16)(r & 1 ? 23 : 26), TEXT);
    }
}

void BM_FullRepaintFiveWindows(benchmark::State &state) {
    SVCTESTBIND(&t, "", 0);
    make_windows();
    for (auto _ : state) {
        repaint();
        benchmark::DoNotOptimize(SVCCELLAT(12, 40)->ch);
    }
}
BENCHMARK(BM_FullRepaintFiveWindows);

// Everything the terminal sent so far.
size_t drain(int master) {
    size_t total = 0;
    char buf[65536];
    struct pollfd p = {master, POLLIN, 0};
    // Waits up to 50 ms for the first bytes, then ends after 2 ms of silence.
    while (poll(&p, 1, total ? 2 : 50) > 0) {
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        total += (size_t)n;
    }
    return total;
}

void BM_TerminalOneCellChange(benchmark::State &state) {
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    int master, slave;
    struct winsize ws = {25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    SVCTESTBIND(&t, "", 0);
    if (!svc_term_open(slave, slave)) {
        state.SkipWithError("the terminal backend did not start");
        return;
    }
    make_windows();
    repaint();
    svc_term_present();
    // Emptied here so that the first screen is not counted with the changes.
    size_t first = drain(master);
    WINDOW *top = t.TOPWIN(254, 255);
    size_t bytes = 0, changes = 0;
    u8 ch = 'a';
    for (auto _ : state) {
        // Alternates the character, since writing the same one again would change nothing.
        ch = ch == 'a' ? 'b' : 'a';
        t.FILLCELL(top, 4, 10, 1, 23, ch);
        svc_term_present();
        // The waits in drain would otherwise swamp the time of the present.
        state.PauseTiming();
        bytes += drain(master);
        changes++;
        state.ResumeTiming();
    }
    state.counters["first_screen_bytes"] = (double)first;
    state.counters["bytes_per_change"] = changes ? (double)bytes / (double)changes : 0;
    svc_term_close();
    drain(master);
    close(master);
    close(slave);
}
// The count is fixed because the library would otherwise choose it from the measured time, which
// leaves out the 2 ms or more that drain waits in each round.
BENCHMARK(BM_TerminalOneCellChange)->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
