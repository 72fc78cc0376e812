// RMDMFLOW: removes the top panel of the active window and brings back the
// panel below it with its viewports and the cursor on the field that held
// it when the removed panel was pushed; with no panel left the window can
// go too.
//
// Order: 1. the records are checked; 2. an open pull-down of the active
// window A goes (RMWINDOW), and so do pull-downs of A buried under other
// windows, which show the top panel's choices; 3. the panel D's cursor
// notes are taken, A's viewports become those D saved and A's stack D's
// lower panel, then D is released with the viewports that showed it
// (pr_rmpanel); 4. with a panel left, it is laid out (SIZEXIT) and the cursor
// put back on the noted field and offset (else SETANYFD); with none and
// removeWindow set, A goes (RMWINDOW); 5. the records are checked again.
//
// Invariants: D and everything it owned are released once, after the
// dialog state let go of them; the panel below comes back with the same
// viewports it had, laid out anew; A without D has no pull-down that could
// point into D's selection words.
#include "core/check.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "process/process.h"
#include "prlocal.h"

static const RMCODES codes = {
    /*name*/ 1, /*text*/ 2, /*array*/ 9, /*help*/ 3, /*field*/ 4,
    /*ruleText*/ 5, /*rule*/ 6, /*viewport*/ 7, /*dmf*/ 8,
};

// A pull-down of window a that is not the active window (another window
// was brought over it) shows choices of a's top panel and points at its
// selection words: it goes with that panel.
static void rmBuriedPulldowns(WINDOW *a) {
    WINDOW *keepActive = activeWindow, *keepTop = topWindow;
    for (;;) {
        WINDOW *found = nullptr;
        for (WINDOW *w = a->above; w != nullptr && found == nullptr; w = w->above)
            if (w->owner == a && (w->winFlags & WF_PULLDOWN))
                found = w;
        for (WINDOW *w = a->below; w != nullptr && found == nullptr; w = w->below)
            if (w->owner == a && (w->winFlags & WF_PULLDOWN))
                found = w;
        if (found == nullptr)
            break;
        RMWINDOW(found);
    }
    activeWindow = currentWindow = keepActive;
    topWindow = keepTop;
}

s16 RMDMFLOW(s16 removeWindow) {
    core_trace(1, RN_RMDMFLOW, nullptr);
    core_check(RN_RMDMFLOW, CK_ENTRY);
    if (activeWindow != nullptr && (activeWindow->winFlags & WF_PULLDOWN))
        activeWindow = RMWINDOW(activeWindow);

    WINDOW *a = activeWindow;
    if (a == nullptr || a->dmfStack == nullptr)
        core_fatal(RN_RMDMFLOW, ER_NULL, 0, 0, nullptr);
    rmBuriedPulldowns(a);
    DMF *d = a->dmfStack;

    // Taken before the panel goes: MKDMFLOW stored them when it was pushed.
    s16 field = d->savedField, row = d->savedRow, col = d->savedCol;
    VPB *shown = a->viewports;
    a->viewports = d->savedViewports;
    d->savedViewports = nullptr;
    a->dmfStack = d->prevFlow;
    pr_rmpanel(d, shown, RN_RMDMFLOW, &codes);

    if (a->dmfStack != nullptr) {
        SIZEXIT();
        FLD *f = FINDFLD(activeWindow, field);
        if (f != nullptr) {
            activeWindow->curField = field;
            activeWindow->cursorRow = (s16)(f->row + row);
            activeWindow->cursorCol = (s16)(f->col + col);
        } else {
            SETANYFD(activeWindow);
        }
    } else if (removeWindow) {
        activeWindow = RMWINDOW(a);
    }
    core_check(RN_RMDMFLOW, CK_EXIT);
    core_trace(2, RN_RMDMFLOW, nullptr);
    return 0;
}
