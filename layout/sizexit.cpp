// SIZEXIT: the layout callback of panel windows. Walks the window stack
// from the root of the active window's owner chain upward: rebuilds the
// active pull-down, hands message pop-ups to SIZEPOP, re-fits windows the
// service resized, and lays out every panel window: bottom lines, action
// bar, spreadsheet and body viewports, then the cursor.
#include "core/check.h"
#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "sheet/sheet.h"
#include "lylocal.h"

// The active pull-down is removed and opened again from its action-bar
// choice, found by number in the window that is active once it is gone.
static void reopen(WINDOW *pull, s16 choiceNo) {
    RMWINDOW(pull);
    targetField = nullptr;
    WINDOW *bar = activeWindow;
    if (bar == nullptr || choiceNo == 0)
        return;
    currentWindow = bar;
    FLD *choice = FINDFLD(bar, choiceNo);
    if (choice != nullptr && choice->type == FK_BARCHOICE)
        targetField = MKPULLDN(choice);
}

static void refit(WINDOW *w) {
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        RMFIELDS(vp);
        ly_rmarrays(vp, w->dmfStack);
        vp->defWidth = vp->width = (s16)(w->width - 2);
    }
}

// The panel's spreadsheet: its first logical field of kind FK_SHEETCELL with the
// section's array.
static FLD *panelSheet(DMF *dmf) {
    for (FLD *f = dmf->fields; f != nullptr; f = f->next)
        if (f->type == FK_SHEETCELL)
            return f->aux != nullptr ? f : nullptr;
    return nullptr;
}

static s16 clampTo(s16 v, s16 size) {
    if (v < 0)
        return 0;
    if (size > 0 && v >= size)
        return (s16)(size - 1);
    return v;
}

static void layoutPanel(WINDOW *w) {
    DMF *dmf = w->dmfStack;
    if (dmf == nullptr)
        core_fatal(RN_SIZEXIT, ER_NULL, w->winFlags, 0, w->title);

    // The cursor's field and offset, kept here and not in the DMF: those
    // words belong to the removal of the panel.
    FLD *under = QFIELD(w->cursorRow, w->cursorCol);
    s16 keepNo = under ? under->fieldNo : 0;
    s16 keepRow = under ? (s16)(w->cursorRow - under->row) : 0;
    s16 keepCol = under ? (s16)(w->cursorCol - under->col) : 0;

    s16 freeRows = (s16)(w->height - 3);
    if (w->winFlags & WF_NOTITLE)
        freeRows++;

    // The list's scroll position and selection survive the new layout;
    // only arrays over the list's own data count. So does the spreadsheet
    // grid's, kept in the section's own array (SIZESSHT reads it back).
    FLD *list = ly_list(dmf);
    FLD *sheet = panelSheet(dmf);
    s16 notedTop = 0, notedSel = 0;
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        for (ARR *a = vp->arrays; list != nullptr && a != nullptr; a = a->next) {
            if (a->data == list->text) {
                notedTop = a->topRow;
                notedSel = a->selWord;
                break;
            }
        }
        for (ARR *a = vp->arrays; sheet != nullptr && a != nullptr; a = a->next) {
            if (a->data == sheet->text && a != sheet->aux && a->stride == SS_CELL) {
                sheet->aux->topRow = a->topRow;
                sheet->aux->leftCol = a->leftCol;
                break;
            }
        }
        RMFIELDS(vp);
        ly_rmarrays(vp, dmf);
        vp->defRow = vp->row = 0;
        vp->defHeight = vp->height = 0;
    }

    freeRows = (s16)(freeRows - SIZECAB(w, dmf));
    s16 n = SIZEAAB(w, dmf, freeRows);
    s16 nextRow = (s16)(n + ((w->winFlags & WF_NOTITLE) ? 1 : 2));
    freeRows = (s16)(freeRows - n);
    if (freeRows <= 0) {
        freeRows = 0;
        nextRow = w->height;
    }
    const s16 W = (s16)(w->width - 2);

    VPB *keys = nullptr;
    bool bodyDone = false, listScrolls = false;
    s16 firstNo = 0;
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        switch (vp->kind) {
        case VK_SHEET: {
            s16 k = SIZESSHT(w, vp, nextRow, freeRows);
            nextRow = (s16)(nextRow + k);
            freeRows = (s16)(freeRows - k);
            break;
        }
        case VK_KEYS:
            keys = vp;
            vp->vpFlags &= (u16)~VF_BODYSCROLLS;
            break;
        case VK_BAR:
        case VK_SELENTRY:
            break;
        default: {
            if (bodyDone)
                break; // one body per panel; another gets no room
            bodyDone = true;
            vp->defRow = vp->row = nextRow;
            vp->defHeight = vp->height = freeRows;
            vp->defCol = vp->col = 1;
            vp->defWidth = vp->width = W;
            BODY b = {};
            b.win = w;
            b.dmf = dmf;
            b.vp = vp;
            b.W = W;
            b.next = nextRow;
            b.free = freeRows;
            b.notedTop = notedTop;
            b.notedSel = notedSel;
            ly_bodyscan(&b);
            ly_bodytext(&b);
            ly_bodylist(&b);
            ly_bodyfields(&b);
            nextRow = b.next;
            freeRows = b.free;
            firstNo = b.firstNo;
            listScrolls = b.listScrolls;
            break;
        }
        }
    }

    // The cursor goes back where it was, else to a field of the layout.
    FLD *kept = keepNo != 0 ? FINDFLD(w, keepNo) : nullptr;
    FLD *first = nullptr;
    if (kept != nullptr && QFLDSTOP(kept)) {
        w->cursorRow = (s16)(kept->row + clampTo(keepRow, kept->height));
        w->cursorCol = (s16)(kept->col + clampTo(keepCol, kept->width));
    } else if (modeFlags & MF_MFI) {
        SETANYFD(w);
    } else if (firstNo != 0 && (first = FINDFLD(w, firstNo)) != nullptr) {
        w->cursorRow = first->row;
        w->cursorCol = first->col;
    } else {
        SETANYFD(w);
    }

    if (w->winFlags & WF_POPLAYOUT)
        SIZEPOP();
    if (keys != nullptr && listScrolls)
        keys->vpFlags |= VF_BODYSCROLLS;
}

void SIZEXIT(void) {
    core_trace(1, RN_SIZEXIT, nullptr);
    core_check(RN_SIZEXIT, CK_ENTRY);
    WINDOW *w = activeWindow != nullptr ? activeWindow : currentWindow;

    // The choice of the active pull-down is read before the window under
    // it is laid out again, which may move that window's cursor.
    s16 choiceNo = 0;
    if (activeWindow != nullptr && (activeWindow->winFlags & WF_PULLDOWN)) {
        WINDOW *bar = activeWindow->below ? activeWindow->below : activeWindow->owner;
        if (bar != nullptr)
            choiceNo = bar->curField;
    }

    while (w != nullptr && w->owner != nullptr)
        w = w->owner;
    bool reopened = false;
    while (w != nullptr) {
        WINDOW *above = w->above; // the walk may remove w
        currentWindow = w;
        if (w->winFlags & WF_PULLDOWN) {
            // A pull-down opened here lies above the walk; it is not met
            // again as one to rebuild.
            if (w == activeWindow && !reopened) {
                reopened = true;
                reopen(w, choiceNo);
            }
        } else if (w->winFlags & WF_MSGPOPUP) {
            SIZEPOP();
        } else if (w->winFlags & WF_REFIT) {
            refit(w);
        } else {
            layoutPanel(w);
        }
        w = above;
    }

    // Nothing may keep pointing into the display fields just released.
    if (activeWindow != nullptr) {
        currentWindow = activeWindow;
        if (currentViewport == nullptr)
            currentViewport = QVIEWPRT(activeWindow, activeWindow->cursorRow,
                                       activeWindow->cursorCol);
    }
    redrawWindow = 1;
    core_check(RN_SIZEXIT, CK_LAIDOUT);
    core_trace(2, RN_SIZEXIT, nullptr);
}
