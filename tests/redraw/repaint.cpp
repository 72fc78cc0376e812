// The program with a check before every wait for an event: the window
// stack is repainted from scratch into the model and must come out exactly
// as the cycles left it, cell by cell (character, code, window kind and
// pixel marks). Drawing less can then never leave a stale cell unseen.
// A difference is reported on standard error and ends the run with exit
// code 70 (with RZ_REDRAW_GO_ON set the run goes on, for a look at every
// stale screen); the model is put back after each check, so the run goes
// on as the program's own would.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/attrs.h"
#include "core/modes.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "service/state.h"

namespace {

unsigned waits;

void show(const char *what, const SVCMODEL &m, int row) {
    std::fprintf(stderr, "  %-9s|", what);
    for (int c = 0; c < SCR_COLS; c++) {
        unsigned ch = m.cell[row][c].ch;
        std::fputc(ch >= 0x20 && ch < 0x7F ? (int)ch : '.', stderr);
    }
    std::fputs("|\n", stderr);
}

// What a repaint does not make again, and is no stale cell:
// - the status line the service writes over the windows (PUTSTAT): a cell
//   of no window that holds a code of the program;
// - in the MFI presentation, the mark a user typed before a multiple
//   choice, which stands until a repaint writes the choice's '/' there;
// - in the MFI presentation, the marks and codes of choices that the
//   selection entry selects or lets go as a number is typed into it (or
//   found empty): they show the change at the next redraw of the fields,
//   once the number is entered.
bool markGlyph(unsigned char ch) {
    // Blank, check mark, the two halves of the group, selected group,
    // box and ticked box glyphs (layout/glyphs.h).
    static const unsigned char marks[] = {' ', 0xEA, 0x15, 0x16, 0x17, 0x18,
                                          0xED, 0xEE, 0xEF, 0xF0};
    for (unsigned char m : marks)
        if (ch == m)
            return true;
    return false;
}

bool kept(const SVCCELL &drawn, const SVCCELL &repainted) {
    if (drawn.kind == KIND_DESK && drawn.code != SC_INSIDE)
        return true;
    if (!(modeFlags & MF_MFI) || drawn.kind != repainted.kind || drawn.marks != repainted.marks)
        return false;
    if (repainted.ch == '/' && drawn.code == AT_ENTRY && repainted.code == AT_ENTRY)
        return true;
    if (drawn.ch == repainted.ch && (drawn.code ^ repainted.code) == AT_SELECTED)
        return true;
    return drawn.code == AT_MARK && repainted.code == AT_MARK && markGlyph(drawn.ch) &&
           markGlyph(repainted.ch);
}

void check(void) {
    waits++;
    static SVCMODEL drawn;
    drawn = svcState.model;
    // The checker's own test: a cell of the screen made stale on purpose
    // before the wait RZ_REDRAW_PLANT names.
    const char *plant = std::getenv("RZ_REDRAW_PLANT");
    if (plant && std::strtoul(plant, nullptr, 10) == waits)
        drawn.cell[SCR_ROWS / 2][SCR_COLS / 2].ch ^= 1;
    WINRDRAW();
    const SVCMODEL &fresh = svcState.model;
    int stale = 0;
    for (int r = 0; r < SCR_ROWS; r++) {
        bool rowShown = false;
        for (int c = 0; c < SCR_COLS; c++) {
            const SVCCELL &a = drawn.cell[r][c], &b = fresh.cell[r][c];
            if ((a.ch == b.ch && a.code == b.code && a.kind == b.kind && a.marks == b.marks) ||
                kept(a, b))
                continue;
            if (stale++ == 0)
                std::fprintf(stderr, "stale cells before wait %u:\n", waits);
            if (stale <= 40)
                std::fprintf(stderr,
                             "  row %d col %d: drawn %02X code %02X kind %d marks %04X, "
                             "repainted %02X code %02X kind %d marks %04X\n",
                             r, c, a.ch, a.code, a.kind, a.marks, b.ch, b.code, b.kind,
                             b.marks);
            if (!rowShown) {
                rowShown = true;
                show("drawn", drawn, r);
                show("repainted", fresh, r);
            }
        }
    }
    svcState.model = drawn;
    if (stale) {
        std::fprintf(stderr, "%d stale cells\n", stale);
        std::fflush(stderr);
        if (!std::getenv("RZ_REDRAW_GO_ON"))
            std::_Exit(70);
    }
}

struct Install {
    Install() { dm_waithook = check; }
} install;

} // namespace
