// Input events: GETEVENT fills the program's input event record from the
// next event of the device, with the pointer in cells relative to the
// record's active and top windows and in pixels. Also the shift state, the
// clock, the bell and the pointer's own operations.
#include <ctime>

#include "service/entries.h"
#include "service/flags.h"
#include "service/keycodes.h"
#include "service/state.h"

// Turns device events into the program's event record. GETEVENT remembers the record, waits in
// svc_next, lets svc_apply update the pointer, button and insert state in svcState, then fills the
// record from that state. The remembered record also tells svc_op_win which window to work on
// between events. SETPTR and set_cell keep the pointer both as a cell and as a pixel, so the two
// must change together.
static const char INHIBITED[] = " X  Input inhibited ";

static WINDOW *alive_or_null(WINDOW *w) {
    return svc_win_alive(w) ? w : nullptr;
}

// The record's topWindow is read afresh and checked on each call, so a window freed since the last
// event falls back to the top of the stack.
WINDOW *svc_op_win(void) {
    WINDOW *w = svcState.record ? alive_or_null(svcState.record->topWindow) : nullptr;
    return w ? w : svcState.stack.top;
}

bool svc_next(SVCEV *ev, bool orNone) {
    for (;;) {
        const SVCDEVICE *d = svcState.device;
        switch (d->take(ev)) {
        case DEV_TAKEN:
            return true;
        case DEV_END:
            if (orNone)
                return false;
            svc_finish(124);
        default:
            break;
        }
        // Nothing is pending, so the screen is brought up to date before blocking; a wait that
        // returns false goes round to take again.
        d->present();
        if (d->wait(ev))
            return true;
    }
}

static void set_cell(const SVCEV *ev) {
    int rh = svcState.rowHeight;
    svcState.ptrRow = ev->row;
    svcState.ptrCol = ev->col;
    if (ev->pixel) {
        svcState.ptrY = ev->y;
        svcState.ptrX = ev->x;
    } else {
        // An event without pixels puts the pointer at the middle of its cell: with 14-pixel rows,
        // row 2 and column 5 give y 35 and x 44.
        svcState.ptrY = (s16)(ev->row * rh + rh / 2);
        svcState.ptrX = (s16)(ev->col * 8 + 4);
    }
}

u16 svc_apply(const SVCEV *ev) {
    // Compared before set_cell overwrites the old position.
    bool changed = ev->row != svcState.ptrRow || ev->col != svcState.ptrCol;
    switch (ev->type) {
    case EVT_KEY:
        if (ev->key == KEY_INS)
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
    SVCMODEL &m = svcState.model;
    int n = (int)sizeof INHIBITED - 1;
    for (int c = 0; c < n; c++) {
        // Each cell is saved before it is overwritten, so inhibit_hide can put it back.
        m.inhibitSaved[c] = m.cell[SCR_ROWS - 1][c];
        svc_put(SCR_ROWS - 1, c, (u8)INHIBITED[c], SC_INHIBIT, KIND_DESK);
    }
    m.inhibitUp = 1;
}

static void inhibit_hide(void) {
    SVCMODEL &m = svcState.model;
    if (!m.inhibitUp)
        return;
    int n = (int)sizeof INHIBITED - 1;
    for (int c = 0; c < n; c++)
        m.cell[SCR_ROWS - 1][c] = m.inhibitSaved[c];
    // The cells were copied back directly, so the bottom row's dirty bit is set here.
    m.dirty |= 1u << (SCR_ROWS - 1);
    m.inhibitUp = 0;
}

void GETEVENT(INEVENT *rec, u16 modeFlags) {
    if (!rec)
        return;
    svcState.record = rec;
    svcState.activeWin = alive_or_null(rec->activeWindow);
    svcState.topWin = alive_or_null(rec->topWindow);
    if (modeFlags & MODE_INHIBIT)
        inhibit_show();
    SVCEV ev;
    svc_next(&ev, false);
    // Does nothing when the indicator is not up, so no mode test is needed.
    inhibit_hide();
    u16 flags = svc_apply(&ev);

    rec->eventFlags = flags;
    rec->keyCode = ev.type == EVT_KEY ? ev.key : KEY_NONE;
    int r = 0, c = 0;
    WINDOW *a = alive_or_null(rec->activeWindow);
    if (a)
        svc_win_abs(a, &r, &c);
    // Relative to the active window's origin, negative above or left of it; without a live window
    // the origin stays 0, 0 and these are screen cells.
    rec->pointerRow = (s16)(svcState.ptrRow - r);
    rec->pointerCol = (s16)(svcState.ptrCol - c);
    rec->buttonState = ev.type == EVT_HOLD ? BUTTON_HELD : svcState.button;
    rec->pointerY = svcState.ptrY;
    rec->pointerX = svcState.ptrX;
    rec->pointerWindow = svc_win_at(svcState.ptrRow, svcState.ptrCol);
    // Cleared so that the active window's origin does not carry over when there is no top window.
    r = c = 0;
    WINDOW *t = alive_or_null(rec->topWindow);
    if (t)
        svc_win_abs(t, &r, &c);
    rec->topWinRow = (s16)(svcState.ptrRow - r);
    rec->topWinCol = (s16)(svcState.ptrCol - c);
}

u16 GETSHIFT(void) {
    return svcState.insert ? SHIFT_INSERT : 0;
}

long long svc_now_ms(void) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

u32 GETTICKS(void) {
    return svcState.device->ticks();
}

void BEEP(void) {
    svcState.beeps++;
    svcState.device->beep();
}

void SETPTR(s16, s16 y, s16 x) {
    int rh = svcState.rowHeight;
    if (y < 0)
        y = 0;
    if (y > SCR_ROWS * rh - 1)
        y = (s16)(SCR_ROWS * rh - 1);
    if (x < 0)
        x = 0;
    if (x > SCR_COLS * 8 - 1)
        x = SCR_COLS * 8 - 1;
    svcState.ptrY = y;
    svcState.ptrX = x;
    // The clamped pixel keeps the cell on the screen; with 14-pixel rows, y 35 gives row 2.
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
