// DMKEYS, paging: PgUp and PgDn scroll an array by a page, Ctrl+Home and
// Ctrl+End walk to its first or last row, and without a current field the
// cursor keys scroll the window's first array.
#include "core/dmstate.h"
#include "core/event.h"
#include "core/svc.h"
#include "core/windows.h"
#include "dialog/dialog.h"
#include "dialog/keys.h"
#include "layout/layout.h"
#include "service/keycodes.h"
#include "dmkeys.h"

FLD *dm_arrfld(WINDOW *w) {
    VPB *vp = w ? w->viewports : nullptr;
    if (!vp || !vp->arrays)
        return nullptr;
    for (FLD *f = vp->fields; f; f = f->next)
        if (f->aux == vp->arrays)
            return f;
    return nullptr;
}

// A page is one row less than the visible rows, and at least one row.
static s16 pageRows(ARR *a) {
    return a->rows > 1 ? a->rows - 1 : 1;
}

void dm_page(DMKEY *k, bool down) {
    WINDOW *w = activeWindow;
    s16 saved = w->curField;
    w->curField = 0;
    FLD *f = k->field;
    if (!f->aux && keyFromButton) {
        keyFromButton = 0;
        f = dm_arrfld(currentWindow);
    } else if (!f->aux) {
        f = nullptr;
    }
    if (f) {
        ARR *a = f->aux;
        bool can = down ? a->topRow < a->extraRows
                        : a->extraRows != 0 && a->topRow != 0;
        if (can) {
            // The scroll draws the array (without the cursor: curField is
            // 0 meanwhile); the cursor's field is drawn as the target. A
            // list that cannot move is not drawn at all.
            dm_scroll(down ? 'd' : 'u', f, pageRows(a));
            targetField = currentField;
        }
    }
    w->curField = saved;
}

void dm_edge(DMKEY *k, bool down) {
    FLD *f = k->field;
    ARR *a = f->aux;
    if (!a || (!down && a->extraRows == 0))
        return;
    char dir = down ? 'd' : 'u';
    bool atEdge = down ? a->topRow >= a->extraRows : a->topRow == 0;
    if (atEdge && !GOTOFLD(dir, f))
        return;
    s32 times = (s32)a->extraRows + a->rows;
    // The rows passed on the way are never shown: the fields are drawn
    // once, at the end of the cycle.
    ly_scrollheld = 1;
    for (FLD *g = f; times > 0; times--) {
        g = GOTOFLD(dir, g);
        if (!g)
            break;
        currentField = g;
        activeWindow->curField = g->fieldNo;
    }
    ly_scrollheld = 0;
    redrawFields = 1;
}

u16 dm_nofld(u16 key) {
    FLD *f = dm_arrfld(activeWindow);
    if (!f)
        return key;
    ARR *a = f->aux;
    char dir = 0;
    s32 times = 0;
    switch (dm_plain(key)) {
    case KEY_UP: dir = 'u'; times = 1; break;
    case KEY_DOWN: dir = 'd'; times = 1; break;
    case KEY_PGUP: dir = 'u'; times = pageRows(a); break;
    case KEY_PGDN: dir = 'd'; times = pageRows(a); break;
    case KEY_CTRL_END: dir = 'd'; times = a->extraRows; break;
    case KEY_CTRL_HOME: dir = 'u'; times = a->extraRows; break;
    default: return key;
    }
    svc.HIDEPTR();
    dm_scroll(dir, f, times);
    svc.SHOWPTR();
    return key;
}
