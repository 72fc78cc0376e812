// The text cursor: the BIOS stand-ins that place and shape it, and where
// the service shows it, in a window that asks for it (winFlags 0x0001) or
// where the BIOS put it.
#include "service/bios.h"
#include "service/cursor.h"
#include "service/flags.h"
#include "service/opening.h"
#include "service/state.h"

void BIOSSETPOS(s16 row, s16 col) {
    svcState.biosRow = row;
    svcState.biosCol = col;
}

void BIOSSHAPE(u16 start, u16 end) {
    svcState.shapeStart = start;
    svcState.shapeEnd = end;
}

u16 BIOSSHIFT(void) {
    return svcState.insert ? SHIFT_INSERT : 0;
}

bool svc_cursor_at(int *row, int *col, bool *block) {
    WINDOW *w = svcState.activeWin;
    int r, c;
    if (w && svc_win_alive(w) && (w->winFlags & WF_TEXTCURSOR)) {
        svc_win_abs(w, &r, &c);
        r += w->cursorRow;
        c += w->cursorCol;
        *block = svcState.insert;
    } else {
        // Bit 5 of the start line (CH = 0x20, CX = 0x2000) hides the cursor.
        if (svcState.shapeStart & SHAPE_HIDDEN)
            return false;
        r = svcState.biosRow;
        c = svcState.biosCol;
        *block = 2 * svcState.shapeStart < svcState.shapeEnd;
    }
    if (r < 0 || r >= SCR_ROWS || c < 0 || c >= SCR_COLS)
        return false;
    *row = r;
    *col = c;
    return true;
}

bool svc_cursor_focus(int *row, int *col) {
    if (svcState.model.opening) {
        *row = OPEN_ENTER_ROW;
        *col = OPEN_ENTER_COL;
        return true;
    }
    WINDOW *w = svcState.activeWin;
    if (!w || !svc_win_alive(w))
        return false;
    int r, c;
    svc_win_abs(w, &r, &c);
    r += w->cursorRow;
    c += w->cursorCol;
    if (r < 0 || r >= SCR_ROWS || c < 0 || c >= SCR_COLS)
        return false;
    *row = r;
    *col = c;
    return true;
}
