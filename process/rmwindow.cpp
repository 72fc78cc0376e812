// RMWINDOW: removes a window with everything the program hung on it: every
// panel of its stack with the viewports that show it, a message pop-up's
// text, and the record itself through the service. The new top window
// becomes the active one.
//
// Order: 1. the records are checked (core/check.h); 2. the windows X owns:
// pull-downs are removed with it, any other stays on the screen as a
// window of its own; 3. X becomes the current window and a message
// pop-up's text goes; 4. X's viewports and panels are taken off it, then
// each panel from the top is released with the viewports that show it
// (the top one with X's, each lower one with those the panel above it
// saved; pr_rmpanel: per viewport its display fields and layout arrays, then
// the panel's name, logical fields, rules and block, then the viewports);
// 5. mainWindow and procWindow let go of X; 6. the service deletes X, and
// the window now on top becomes the active and current one, its owner (or
// itself) the top window; 7. the records are checked again.
//
// Invariants: every block is released once, and the dialog state lets go
// of it first (core_fieldgoing, core_viewportgoing); the shared default
// help names and texts a field only points into are not released; no
// window is left owned by X; the checks run while X's blocks are either
// all on X or all taken off it, never half.
#include <cassert>

#include "core/check.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "process/process.h"
#include "prlocal.h"

static const RMCODES codes = {
    /*name*/ 9, /*text*/ 1, /*array*/ 8, /*help*/ 2, /*field*/ 3,
    /*ruleText*/ 4, /*rule*/ 5, /*viewport*/ 7, /*dmf*/ 10,
};

// Windows that x owns must not keep a pointer to it: a pull-down goes with
// it, any other owned window (a message shown just before its window was
// closed) stays where it is on the screen as a window of its own.
static void freeOwned(WINDOW *x) {
    s16 r = 0, c = 0;
    ABSCOORD(x, &r, &c);
    for (;;) {
        WINDOW *found = nullptr;
        for (WINDOW *w = x->above; w != nullptr && found == nullptr; w = w->above)
            if (w->owner == x)
                found = w;
        for (WINDOW *w = x->below; w != nullptr && found == nullptr; w = w->below)
            if (w->owner == x)
                found = w;
        if (found == nullptr)
            return;
        if (found->winFlags & WF_PULLDOWN) {
            RMWINDOW(found);
            continue;
        }
        found->owner = nullptr;
        found->row = (s16)(found->row + r);
        found->col = (s16)(found->col + c);
        found->anchorRow = (s16)(found->anchorRow + r);
        found->anchorCol = (s16)(found->anchorCol + c);
    }
}

WINDOW *RMWINDOW(WINDOW *x) {
    core_trace(1, RN_RMWINDOW, nullptr);
    if (x == nullptr)
        core_fatal(RN_RMWINDOW, ER_NULL, 0, 0, nullptr);
    core_check(RN_RMWINDOW, CK_ENTRY);

    freeOwned(x);
    currentWindow = x;

    if (x->winFlags & WF_MSGPOPUP)
        pr_freemsgtext(x, RN_RMWINDOW, 6);

    // The top panel is shown by the window's own viewports; each panel below
    // by the list that the panel above it saved.
    VPB *vps = x->viewports;
    x->viewports = nullptr;
    DMF *d = x->dmfStack;
    x->dmfStack = nullptr;
    while (d != nullptr) {
        DMF *below = d->prevFlow;
        VPB *saved = d->savedViewports;
        pr_rmpanel(d, vps, RN_RMWINDOW, &codes);
        vps = saved;
        d = below;
    }
    if (vps != nullptr)
        pr_rmpanel(nullptr, vps, RN_RMWINDOW, &codes);

    if (x == mainWindow)
        mainWindow = nullptr;
    if (x == procWindow)
        procWindow = nullptr;

    activeWindow = svc.DELWIN(x);
    if (activeWindow != nullptr) {
        topWindow = activeWindow->owner != nullptr ? activeWindow->owner
                                                   : activeWindow;
        currentWindow = activeWindow;
    } else {
        topWindow = nullptr;
        currentWindow = nullptr;
    }
    core_check(RN_RMWINDOW, CK_EXIT);
    core_trace(2, RN_RMWINDOW, nullptr);
    return activeWindow;
}
