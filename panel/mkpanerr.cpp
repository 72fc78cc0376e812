// MKPANERR: the report of an error in a panel text. It shows the error's
// message, removes the faulty panel and, under mode flag 0x0800, opens the
// "PDF Error Editor" on the panel's file with the cursor on the line where
// parsing stopped.
#include <cstdio>

#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/svc.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "panel/panel.h"
#include "service/dos.h"

const char *const PANERRID[22] = {
    "ALLOC",   "NULL",     "INVPARM",  "READERR", "CLOSEERR", "OPENERR",
    "BADTAG",  "NOPROMPT", "NOLBRACK", "NOFLD",   "NOFLDDAT", "NORBRACK",
    "NOFLDNUM", "LONGMSG", "FREEERR",  "BADKEYNM", "INACMSG", "BADFLD",
    "BADKEY",  "NOSCROLL", "NOTASK",   "SELACT",
};

// Scrolls the edit area so that data row line is visible (the 7th row of
// the area once it has to scroll) and puts the cursor on it.
static void placeLine(WINDOW *w, u16 line) {
    for (VPB *v = w->viewports; v != nullptr; v = v->next) {
        for (FLD *f = v->fields; f != nullptr; f = f->next) {
            if (f->aux == nullptr || f->type != FK_CELL)
                continue;
            ARR *a = f->aux;
            s32 top = 0;
            if (line >= (u16)a->rows) {
                top = (s32)line - 6;
                if (top > a->extraRows)
                    top = a->extraRows;
                if (top < 0)
                    top = 0;
            }
            a->topRow = (s16)top;
            core_settop(a);
            s32 offset = (s32)line - top;
            if (offset > a->rows - 1)
                offset = a->rows - 1;
            // The first cell of the array is its top-left one.
            w->cursorRow = (s16)(f->row + offset);
            w->cursorCol = f->col;
            return;
        }
    }
    w->cursorRow = (s16)(line + 3);
}

s16 MKPANERR(s16 code) {
    core_trace(1, RN_MKPANERR, nullptr);
    if (code < 0 || code > 21)
        core_fatal(RN_MKPANERR, ER_PARMS, (u16)code, 0, "MKPANERR");
    panelErrCode = code;
    const char *id = PANERRID[code];

    if (code < 5 || code == 14) {
        POPUPMSG(MT_ACTION, id);
        WINRDRAW();
        DOSEXIT(4);
    }
    if (code >= 16) {
        POPUPMSG(MT_INFO, id);
        core_trace(2, RN_MKPANERR, nullptr);
        return 0;
    }

    WINDOW *a = activeWindow;
    DMF *d = a != nullptr ? a->dmfStack : nullptr;
    bool edit = !editorGuard && (modeFlags & MF_ERREDIT) && d != nullptr &&
                d->name != nullptr;
    if (edit) {
        std::snprintf(errEditName, sizeof errEditName, "%s.UIA", d->name);
        savedLine = lineCounter;
        editorGuard = 1;
    }

    if (d != nullptr)
        RMDMFLOW(1);
    POPUPMSG(MT_WARN, id);

    if (edit) {
        WINDOW *w = svc.MKWINDOW(16, 60, "PDF Error Editor", SIZEXIT, 0);
        if (w == nullptr) {
            core_trace(4, RN_MKPANERR, "NULL MKWINDOW");
            POPUPMSG(MT_WARN, "The error editor could not be opened");
        } else {
            activeWindow = topWindow = currentWindow = w;
            w->row = 1;
            w->col = 1;
            // A failure inside the editor's own panel has been reported and
            // has taken the editor window away again.
            if (MKPANEL("ERREDIT") == 0) {
                SIZEXIT();
                placeLine(w, savedLine);
            }
        }
        editorGuard = 0;
    }
    core_trace(2, RN_MKPANERR, nullptr);
    return 0;
}
