// VPSWITCH: F10 moves the cursor into the action bar and back: from the
// body to the first usable bar choice, from the bar to the field it last
// left (or the first usable field of the next area that is not the bar).
#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "layout/layout.h"

void VPSWITCH(void) {
    core_trace(1, RN_VPSWITCH, nullptr);
    WINDOW *w = activeWindow;
    currentViewport = w != nullptr ? QVIEWPRT(w, w->cursorRow, w->cursorCol) : nullptr;
    VPB *from = currentViewport;
    if (from == nullptr) {
        core_trace(2, RN_VPSWITCH, nullptr);
        return;
    }
    const bool inBar = from->kind == VK_BAR;
    if (inBar) {
        FLD *back = FINDFLD(w, w->lastField);
        if (back != nullptr) {
            targetField = back;
            redrawField = 1;
            core_trace(2, RN_VPSWITCH, nullptr);
            return;
        }
    }
    // The other side, cyclically after the cursor's viewport; an area
    // without a usable field is passed over.
    for (VPB *vp = from->next ? from->next : w->viewports; vp != from;
         vp = vp->next ? vp->next : w->viewports) {
        if ((vp->kind == VK_BAR) == inBar)
            continue;
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            if (QFLDSTOP(f)) {
                targetField = f;
                redrawField = 1;
                core_trace(2, RN_VPSWITCH, nullptr);
                return;
            }
        }
    }
    core_trace(2, RN_VPSWITCH, nullptr);
}
