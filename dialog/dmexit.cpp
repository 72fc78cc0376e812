// DIALMGR, exit keys: Enter opens an action-bar choice's pull-down or takes
// the number typed into a pull-down's entry line; other exit keys look for
// the choice whose accelerator they are.
#include <cstdio>
#include <cstdlib>

#include "core/dmstate.h"
#include "core/fatal.h"
#include "dialog/dialog.h"
#include "service/keycodes.h"
#include "dmcycle.h"

// The number a text starts with, as atol reads it.
static long leadingNumber(const char *text) {
    return text ? std::atol(text) : 0;
}

// MFI pull-downs: the number typed into the entry line selects the single
// choice that carries it.
static void pulldownNumber(void) {
    WINDOW *w = activeWindow;
    char note[96];
    if (core_tracing()) {
        std::snprintf(note, sizeof note, "Atop find 32005. windows %lX :",
                      (unsigned long)(uintptr_t)w);
        core_trace(4, RN_DIALMGR, note);
    }
    FLD *entry = FINDFLD(w, FN_PULLENTRY);
    if (entry) {
        long n = leadingNumber(entry->text);
        if (n != 0) {
            core_trace(4, RN_DIALMGR, "  inside its-a-num");
            entryPending = 1;
            for (FLD *f = entry->prev; f && (f->type == FK_SCHOICE || f->type == FK_MCHOICERUN);
                 f = f->prev)
                if (leadingNumber(f->text) == n) {
                    currentField = f;
                    FLDSEL(f);
                    entryPending = 0;
                }
        } else if (entry->text && entry->text[0] == ' ') {
            core_trace(4, RN_DIALMGR, "  inside else its-NOT-a-num");
            entryPending = 1;
        }
        if (core_tracing()) {
            std::snprintf(note, sizeof note,
                          "After fnd 32005. windows %lX   tfptr %lX:%.15s:",
                          (unsigned long)(uintptr_t)w,
                          (unsigned long)(uintptr_t)targetField,
                          entry->text ? entry->text : "");
            core_trace(4, RN_DIALMGR, note);
        }
    }
    // The cursor may stand on a choice of the action bar beneath.
    if (WINDOW *below = w->below) {
        currentWindow = below;
        FLD *f = QFIELD(w->row + w->cursorRow, w->col + w->cursorCol);
        if (QFLDTYPE(f) == FK_BARCHOICE)
            targetField = f;
        dm_curwin();
    }
}

static void accelerator(DMCYCLE *c) {
    WINDOW *w = activeWindow;
    if ((w->winFlags & WF_PULLDOWN) && w->owner)
        w = w->owner;
    for (VPB *vp = w->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f->accelKey != 0 && f->accelKey == c->key) {
                FLDSEL(f);
                s16 t = QFLDTYPE(f);
                if (t == FK_SCHOICE || t == FK_PULLSCHOICE) {
                    c->key = KEY_ENTER;
                    c->accel = 1;
                }
                return;
            }
}

void dm_exit(DMCYCLE *c) {
    WINDOW *w = activeWindow;
    if (c->key != KEY_ENTER) {
        accelerator(c);
        return;
    }
    if (currentField && currentField->type == FK_BARCHOICE) {
        targetField = currentField;
    } else if (w->winFlags & WF_PULLDOWN) {
        pulldownNumber();
    } else if (FLD *entry = FINDFLD(w, FN_SELENTRY)) {
        w->cursorRow = entry->row;
        w->cursorCol = entry->col;
    }
}
