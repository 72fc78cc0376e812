// Input events: GETEVENT fills the program's input event record from the
// next event of the backend, with the pointer in cells relative to the
// record's active and top windows and in pixels. Also the shift state, the
// clock, the bell and the pointer's own operations.
#include <ctime>

#include "service/svcint.h"

// Carries one input event from the backend to the program. GETEVENT notes the caller's record and
// its live windows, waits in SVCNEXT, lets SVCAPPLY update the pointer, button and insert state,
// and then fills the record from that state. The rest reads or changes the same svcState fields,
// so a position set by SETPTR holds until the next pointer event.
static const char INHIBITED[] = " X  Input inhibited ";

static WINDOW *alive_or_null(WINDOW *w) {
    return WINALIVE(w) ? w : nullptr;
}

WINDOW *SVCOPWIN(void) {
    // The record may still name a window that has been deleted, so it is checked before use; the
    // service's own top window stands in.
    WINDOW *w = svcState.record ? alive_or_null(svcState.record->topWindow) : nullptr;
    return w ? w : svcState.top;
}

bool SVCNEXT(SVCEV *ev, bool orNone) {
    if (svcState.backend == BK_TERMINAL)
        return TERMNEXT(ev, orNone);
    if (svcState.backend == BK_HEADLESS && SCRIPTNEXT(ev))
        return true;
    if (orNone)
        return false;
    // With no event left and a caller that cannot do without one, the program ends here with exit
    // code 124.
    SVCFINISH(124);
}

static void set_cell(const SVCEV *ev) {
    int rh = svcState.rowHeight;
    svcState.ptrRow = ev->row;
    svcState.ptrCol = ev->col;
    if (ev->pixel) {
        svcState.ptrY = ev->y;
        svcState.ptrX = ev->x;
    } else {
        // Without pixel data the middle of the cell is taken: row 2, column 3 with 14-pixel rows
        // gives y 35 and x 28.
        svcState.ptrY = (s16)(ev->row * rh + rh / 2);
        svcState.ptrX = (s16)(ev->col * 8 + 4);
    }
}

u16 SVCAPPLY(const SVCEV *ev) {
    // Compared before set_cell overwrites the old position; afterwards the two would always be
    // equal.
    bool changed = ev->row != svcState.ptrRow || ev->col != svcState.ptrCol;
    switch (ev->type) {
    case EVT_KEY:
        // 0x5200 is Ins without modifiers, and each press flips the state that GETSHIFT reports as
        // 0x80.
        if (ev->key == 0x5200)
            svcState.insert = !svcState.insert;
        return EV_KEY;
    case EVT_MOVE:
        set_cell(ev);
        return EV_MOVED;
    case EVT_PRESS:
        set_cell(ev);
        svcState.button = 1;
        return (u16)(EV_PRESS | (changed ? EV_MOVED : 0) | (ev->dbl ? EV_DOUBLE : 0));
    case EVT_RELEASE:
        set_cell(ev);
        svcState.button = 0;
        return (u16)(EV_RELEASE | (changed ? EV_MOVED : 0));
    case EVT_WHEELUP:
    case EVT_WHEELDOWN:
        set_cell(ev);
        return (u16)((ev->type == EVT_WHEELUP ? EV_WHEELUP : EV_WHEELDOWN) |
                     (changed ? EV_MOVED : 0));
    default:
        return 0;
    }
}

static void inhibit_show(void) {
    int n = (int)sizeof INHIBITED - 1;
    for (int c = 0; c < n; c++) {
        svcState.inhibitSaved[c] = svcState.cell[SCR_ROWS - 1][c];
        SVCPUT(SCR_ROWS - 1, c, (u8)INHIBITED[c], SC_INHIBIT, KIND_DESK);
    }
    svcState.inhibitUp = 1;
}

static void inhibit_hide(void) {
    if (!svcState.inhibitUp)
        return;
    int n = (int)sizeof INHIBITED - 1;
    for (int c = 0; c < n; c++)
        svcState.cell[SCR_ROWS - 1][c] = svcState.inhibitSaved[c];
    svcState.inhibitUp = 0;
}

void GETEVENT(INEVENT *rec, u16 modeFlags) {
    if (!rec)
        return;
    svcState.record = rec;
    // Set before the wait, because CURSORAT places the text cursor by this window.
    svcState.activeWin = alive_or_null(rec->activeWindow);
    svcState.topWin = alive_or_null(rec->topWindow);
    if (modeFlags & 0x0100)
        inhibit_show();
    SVCEV ev;
    SVCNEXT(&ev, false);
    // The notice comes down before the event is handed over, so the saved cells cannot overwrite
    // anything the program draws in answer.
    inhibit_hide();
    u16 flags = SVCAPPLY(&ev);

    rec->eventFlags = flags;
    rec->keyCode = ev.type == EVT_KEY ? ev.key : 0;
    int r = 0, c = 0;
    WINDOW *a = alive_or_null(rec->activeWindow);
    if (a)
        WINABS(a, &r, &c);
    // Relative to the active window, and negative above or left of its origin. Without a live
    // window r and c stay 0, which leaves screen coordinates.
    rec->pointerRow = (s16)(svcState.ptrRow - r);
    rec->pointerCol = (s16)(svcState.ptrCol - c);
    // A hold event sets no flags in SVCAPPLY; it shows only as a pressed button.
    rec->buttonState = ev.type == EVT_HOLD ? 1 : svcState.button;
    rec->pointerY = svcState.ptrY;
    rec->pointerX = svcState.ptrX;
    rec->pointerWindow = WINAT(svcState.ptrRow, svcState.ptrCol);
    r = c = 0;
    WINDOW *t = alive_or_null(rec->topWindow);
    if (t)
        WINABS(t, &r, &c);
    rec->topWinRow = (s16)(svcState.ptrRow - r);
    rec->topWinCol = (s16)(svcState.ptrCol - c);
}

u16 GETSHIFT(void) {
    return svcState.insert ? 0x80 : 0;
}

long long SVCNOWMS(void) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

u32 GETTICKS(void) {
    if (svcState.backend == BK_TERMINAL) {
        long long ms = SVCNOWMS() - svcState.term.startMs;
        // Converts to 18.2 ticks a second, so 1000 ms gives 18.
        return (u32)(ms * 182 / 10000);
    }
    // Without a terminal each call counts as one tick, so the value depends on the number of calls
    // and not on real time.
    return ++svcState.ticks;
}

void BEEP(void) {
    svcState.beeps++;
    if (svcState.backend == BK_TERMINAL)
        TERMBEEP();
}

void SETPTR(s16, s16 y, s16 x) {
    int rh = svcState.rowHeight;
    if (y < 0)
        y = 0;
    // Clamping to the last pixel keeps the row and column worked out below inside the screen.
    if (y > SCR_ROWS * rh - 1)
        y = (s16)(SCR_ROWS * rh - 1);
    if (x < 0)
        x = 0;
    if (x > SCR_COLS * 8 - 1)
        x = SCR_COLS * 8 - 1;
    svcState.ptrY = y;
    svcState.ptrX = x;
    svcState.ptrRow = (s16)(y / rh);
    svcState.ptrCol = (s16)(x / 8);
}

void SHOWPTR(void) {
    // Hides nest: two HIDEPTR calls need two SHOWPTR calls, and a surplus show is ignored.
    if (svcState.hideDepth > 0)
        svcState.hideDepth--;
}

void HIDEPTR(void) {
    svcState.hideDepth++;
}
