// The pointer's wheel: each notch scrolls the list or array under the
// pointer by three rows, the way the scroll bar's arrows do, with its
// heading and row-number arrays along; the cursor's field then shows what
// scrolled into it.
#include "core/dmstate.h"
#include "core/svc.h"
#include "dialog/keys.h"
#include "dmcycle.h"

enum { ROWS_PER_NOTCH = 3 };

// The field under the pointer when it shows an array: one of its cells or
// a part of its scroll bar.
static FLD *wheelField(WINDOW *w) {
    if (pointerWindow != w || !QVIEWPRT(w, pointerRow, pointerCol))
        return nullptr;
    dm_curwin();
    FLD *f = QFIELD(pointerRow, pointerCol);
    return f && f->aux ? f : nullptr;
}

void dm_wheel(void) {
    WINDOW *w = activeWindow;
    if (!w)
        return;
    FLD *f = wheelField(w);
    if (!f)
        return;
    svc.HIDEPTR();
    // (dm_scroll brings the heading and row-number arrays along.)
    s16 moved = dm_scroll((eventFlags & EV_WHEELUP) ? 'u' : 'd', f, ROWS_PER_NOTCH);
    svc.SHOWPTR();
    // The scroll drew the arrays; the cursor's field is drawn as the target.
    if (moved) {
        dm_curwin();
        targetField = QFIELD(w->cursorRow, w->cursorCol);
    }
}
