// DIALMGR, the target of a cycle: the default choice, pull-downs opened and
// closed on the way to the target, and the cursor moved onto it; and the
// pull-down that an exit key closes.
#include <cstring>

#include "core/dmstate.h"
#include "core/fldtext.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "service/flags.h"
#include "service/keycodes.h"
#include "sheet/sheet.h"
#include "dmcycle.h"

static void clearBarTable(void) {
    for (BARCHOICE &e : barChoiceTable)
        e = BARCHOICE{0, 0, nullptr};
}

void dm_unpull(void) {
    WINDOW *pd = activeWindow;
    if (modeFlags & MF_MFI)
        clearBarTable();
    // The removal lets go of every pointer into the pull-down.
    RMWINDOW(pd);
    dm_curwin();
    redrawWindow = 1;
    currentViewport = nullptr;
}

// The other action-bar choices, for the MFI Tab keys while a pull-down is
// open.
static void fillBarTable(FLD *target) {
    int n = 0;
    for (VPB *vp = activeWindow->viewports; vp && n < 10; vp = vp->next) {
        if (vp->kind != VK_BAR)
            continue;
        for (FLD *f = vp->fields; f && n < 10; f = f->next) {
            if (f->type != FK_BARCHOICE || f == target)
                continue;
            s16 r = f->row, c = f->col;
            ABSCOORD(activeWindow, &r, &c);
            barChoiceTable[n++] = BARCHOICE{r, c, f};
        }
    }
    for (; n < 10; n++)
        barChoiceTable[n] = BARCHOICE{0, 0, nullptr};
}

// A pull-down closed without a choice leaves none of its single choices
// selected (the cursor need not be on one: after a new layout it stands
// on the bar).
void dm_unchoose(void) {
    WINDOW *pd = activeWindow;
    if (pd == nullptr || !(pd->winFlags & WF_PULLDOWN))
        return;
    for (VPB *vp = pd->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (QFLDTYPE(f) == FK_SCHOICE && QFLDSEL(f))
                FLDDESEL(f);
}

// In insert mode the cursor enters an entry field behind its text.
static s16 behindText(FLD *t) {
    s16 room;
    char *text = core_fldtext(t, &room);
    if (!text)
        return 0;
    s16 len = 0;
    s16 most = t->width + t->hiddenChars;
    if (most > room)
        most = room;
    while (len < most && text[len])
        len++;
    while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t' ||
                       text[len - 1] == '\n' || text[len - 1] == '\r'))
        len--;
    s16 offset;
    if (t->width + t->scrollOffset <= len) {
        s16 s = len - t->width + 1;
        if (s > t->hiddenChars)
            s = t->hiddenChars;
        t->scrollOffset = s < 0 ? 0 : s;
        offset = t->width - 1;
    } else {
        offset = len - t->scrollOffset;
    }
    if (offset < 0)
        offset = 0;
    if (offset > t->width - 1)
        offset = t->width - 1;
    return offset;
}

static void moveTo(DMCYCLE *c) {
    WINDOW *w = activeWindow;
    if (c->defaultNo) {
        FLD *d = FINDFLD(w, c->defaultNo);
        if (!(eventFlags & EV_DOUBLE))
            c->key = KEY_NONE;
        if (!d) {
            targetField = nullptr;
            return;
        }
        targetField = d;
    }
    FLD *t = targetField;
    bool fromCell = currentField && currentField->aux;
    svc.HIDEPTR();
    s16 tt = QFLDTYPE(t);
    w->cursorCol = t->col;
    if (tt == FK_LINE || tt == FK_ENTRY) {
        if (svc.GETSHIFT() & SHIFT_INSERT)
            w->cursorCol += behindText(t);
    } else if (t->flags & FF_RIGHT) {
        w->cursorCol += t->width - 1;
    }
    w->cursorRow = t->row;
    if (!(modeFlags & MF_MFI)) {
        // DRAWT1FS draws the field the cursor leaves: the choice that
        // loses the selection is not drawn first when it is that field.
        bool drawn = !redrawWindow && (!redrawFields || fromCell);
        if (tt == FK_SCHOICE || tt == FK_SHEETCELL)
            dm_select(t, drawn ? w->curField : 0);
        if (tt == FK_SHEETCELL)
            SSCALC(t);
        if (drawn)
            DRAWT1FS(t->fieldNo);
    }
    svc.SHOWPTR();
    redrawField = 0;
    currentField = t;
    targetField = nullptr;
    currentViewport = QVIEWPRT(w, t->row, t->col);
}

void dm_target(DMCYCLE *c) {
    if (c->defaultNo && !entryPending) {
        targetField = FINDFLD(activeWindow, c->lastBarNo);
        if ((modeFlags & MF_MFI) && QFLDTYPE(currentField) == FK_SCHOICE)
            FLDSEL(currentField);
    }

    if (targetField) {
        FLD *t = targetField;
        if (activeWindow->winFlags & WF_PULLDOWN) {
            bool inside = FINDFLD(activeWindow, t->fieldNo) != nullptr;
            if (!inside || (c->key != 0 && dm_mnem(c->key, t))) {
                dm_unchoose();
                dm_unpull();
            }
        }
        t = targetField;
        if (t && QFLDTYPE(t) == FK_BARCHOICE && t->fieldNo == FN_HELP && c->key == KEY_ENTER &&
            !(activeWindow->winFlags & WF_PULLDOWN)) {
            // The bar's "F1=Help" choice has no pull-down: choosing it is
            // asking for help, as F1 is.
            c->key = KEY_F1;
            targetField = nullptr;
        } else if (t && QFLDTYPE(t) == FK_BARCHOICE &&
            (c->key == KEY_ENTER || (c->key != 0 && dm_mnem(c->key, t)))) {
            if (!(activeWindow->winFlags & WF_PULLDOWN)) {
                if (modeFlags & MF_MFI)
                    fillBarTable(t);
                targetField = MKPULLDN(t);
                dm_curwin();
                redrawWindow = 1;
                if (!c->defaultNo)
                    c->key = KEY_NONE;
            } else if (QFLDTYPE(currentField) == FK_SCHOICE) {
                FLDDESEL(currentField);
            }
        }
    }

    if (targetField) {
        moveTo(c);
    } else if (c->key == KEY_ENTER && QFLDTYPE(currentField) == FK_SHEETCELL) {
        SSCALC(currentField);
    }
}

void dm_close(DMCYCLE *c) {
    WINDOW *w = activeWindow;
    if (entryPending || !(w->winFlags & WF_CLOSEONEXIT) || c->key == KEY_F1 ||
        !dm_isexit(c, c->key))
        return;
    bool cancel = c->key == KEY_ESC || c->key == KEY_F12;
    // A window operation (key 1) closes the pull-down without a choice too:
    // the choice under its cursor must not stay selected for the rules.
    if (cancel || c->key == KEY_WINOP)
        dm_unchoose();
    if (cancel)
        c->key = KEY_NONE;
    bool fromLine = QFLDTYPE(currentField) == FK_LINE;
    dm_unpull();
    w = activeWindow;
    if (!w)
        return;
    FLD *t;
    if (cancel) {
        t = FINDFLD(w, w->curField);
    } else {
        t = FINDFLD(w, w->lastField);
        if (t)
            w->curField = w->lastField;
    }
    targetField = t;
    if (!t) {
        currentField = nullptr;
        return;
    }
    w->cursorRow = t->row;
    if (!(QFLDTYPE(t) == FK_LINE && fromLine))
        w->cursorCol = t->col + ((t->flags & FF_RIGHT) ? t->width - 1 : 0);
    if (!(modeFlags & MF_MFI) && QFLDTYPE(t) == FK_SCHOICE)
        FLDSEL(t);
    DRAWT1FS(t->fieldNo);
    redrawField = 0;
    currentField = t;
    targetField = nullptr;
    currentViewport = QVIEWPRT(w, t->row, t->col);
}
