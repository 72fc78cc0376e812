// DMKEYS, Tab and Backtab: to the next or previous field, leaving a column
// of multiple choices or a group of choices in one step.
#include "core/dmstate.h"
#include "core/event.h"
#include "core/queries.h"
#include "dialog/dialog.h"
#include "dmkeys.h"

// Walks that repeat GOTOFLD stop at the latest after visiting every field
// of the window once, even on rings that miss their start.
static int walkLimit(void) {
    int n = 1;
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            n++;
    return n;
}

static VPB *viewportOf(FLD *field) {
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f == field)
                return vp;
    return nullptr;
}

static FLD *lastOf(VPB *vp) {
    FLD *f = vp->fields;
    while (f && f->next)
        f = f->next;
    return f;
}

// A column of multiple choices, one per row, is left as a whole.
static void leaveColumn(FLD *cur, bool forward) {
    VPB *vp = viewportOf(cur);
    if (!vp)
        return;
    FLD *prev = cur;
    FLD *f = cur;
    for (;;) {
        f = forward ? f->next : f->prev;
        if (!f)
            f = forward ? vp->fields : lastOf(vp);
        if (f == cur)
            return;
        if (!QFLDSTOP(f))
            continue;
        if (QFLDTYPE(f) == FK_MCHOICE && f->row == prev->row + (forward ? 1 : -1)) {
            prev = f;
            continue;
        }
        targetField = f;
        return;
    }
}

// In a pull-down, Tab leaves the current group of choices.
static void leaveGroup(FLD *cur, char dir) {
    if (cur->fieldNo >= FN_SYSTEM) {
        GOTOFLD(dir, cur);
        return;
    }
    FLD *f = cur;
    for (int n = walkLimit(); n > 0; n--) {
        f = GOTOFLD(dir, f);
        if (!f || f == cur || f->link != cur->link || f->type == FK_KEYCHOICE ||
            f->fieldNo >= FN_SYSTEM)
            return;
    }
}

// Choices of one selection word are passed over together.
static void leaveChoices(FLD *cur, bool forward) {
    FLD *f = cur;
    for (int n = walkLimit(); n > 0; n--) {
        s16 side = forward ? f->rightNo : f->leftNo;
        char dir = (side == f->fieldNo || side < 0) ? (forward ? 'd' : 'u')
                                                     : (forward ? 'r' : 'l');
        f = GOTOFLD(dir, f);
        if (!f || f == cur || f->link != cur->link)
            return;
    }
}

void dm_tab(DMKEY *k, bool forward) {
    WINDOW *w = activeWindow;
    FLD *f = k->field;
    if (k->type == FK_MCHOICE) {
        leaveColumn(f, forward);
    } else if (w->winFlags & WF_PULLDOWN) {
        leaveGroup(f, forward ? 'd' : 'u');
    } else if (QFLDINP(f) && forward && w->cursorRow < k->lastRow) {
        w->cursorRow++;
        w->cursorCol = k->firstCol;
    } else if (QFLDINP(f) && !forward && w->cursorCol > k->firstCol) {
        w->cursorCol = k->firstCol;
    } else if (k->type == FK_SCHOICE || k->type == FK_MCHOICERUN) {
        if (!f->aux)
            leaveChoices(f, forward);
    } else {
        s16 side = forward ? f->rightNo : f->leftNo;
        bool vertical = (side == f->fieldNo || side < 0) && k->type != FK_SHEETCELL;
        if (forward)
            GOTOFLD(vertical ? 'd' : 'r', f);
        else
            GOTOFLD(vertical ? 'u' : 'l', f);
    }
}
