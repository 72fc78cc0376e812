// What the terminal shows beyond the model's cells: the shadow each window
// casts two columns right and one row down onto what lies beneath it, and
// which windows have the focus. Only a look: the cells keep their
// characters and codes, so the terminal shows the same text as a dump.
#include <cstring>

#include "service/looks.h"
#include "service/state.h"

// The active window has the focus; an open pull-down shares it with the
// window it belongs to, whose action bar it hangs from.
static bool focused(const WINDOW *w, const WINDOW *active) {
    if (!active)
        return true;
    if (w == active)
        return true;
    return (active->winFlags & WF_PULLDOWN) && active->owner == w;
}

void svc_looks_compute(u8 look[SCR_ROWS][SCR_COLS]) {
    memset(look, 0, SCR_ROWS * SCR_COLS);
    const WINDOW *active = svc_win_alive(svcState.activeWin) ? svcState.activeWin : svcState.stack.top;
    for (const WINDOW *w = svcState.stack.bottom; w; w = w->above) {
        int top, left;
        svc_win_abs(w, &top, &left);
        int bottom = top + w->height - 1, right = left + w->width - 1;
        u8 own = focused(w, active) ? 0 : LK_IDLE;
        int c0 = left < 0 ? 0 : left, c1 = right < SCR_COLS ? right + 1 : SCR_COLS;
        if (c0 < c1)
            for (int r = top < 0 ? 0 : top; r <= bottom && r < SCR_ROWS; r++)
                memset(&look[r][c0], own, (size_t)(c1 - c0));
        if (top <= 0 && left <= 0 && bottom >= SCR_ROWS - 1 && right >= SCR_COLS - 1)
            continue;
        for (int r = top + 1; r <= bottom + 1; r++)
            for (int c = (r == bottom + 1 ? left + 2 : right + 1); c <= right + 2; c++)
                if (r >= 0 && r < SCR_ROWS && c >= 0 && c < SCR_COLS)
                    look[r][c] |= LK_SHADOW;
    }
}

u8 svc_look_code(u8 code, u8 look) {
    if (!(look & LK_IDLE))
        return code;
    switch (code) {
    case SC_FRAME: return SC_IDLEFRAME;
    case SC_TITLE: return SC_IDLETITLE;
    case SC_ICON: return SC_IDLEICON;
    default: return code;
    }
}
