// VPNEXT: F6 moves the cursor to the next area of the window that has a
// usable field; the area it leaves starts at the left field next time.
// From the function-key area with no other area to go to, the cursor goes
// back into the panel.
#include "core/dmstate.h"
#include "core/event.h"
#include "core/queries.h"
#include "core/upcalls.h"
#include "core/windows.h"
#include "layout/layout.h"

static bool holds(const VPB *vp, const FLD *f) {
    for (const FLD *g = vp->fields; g != nullptr; g = g->next)
        if (g == f)
            return true;
    return false;
}

static void toHead(VPB *vp, FLD *f) {
    if (f->prev != nullptr)
        f->prev->next = f->next;
    if (f->next != nullptr)
        f->next->prev = f->prev;
    f->prev = nullptr;
    f->next = vp->fields;
    vp->fields->prev = f;
    vp->fields = f;
}

void VPNEXT(void) {
    WINDOW *w = activeWindow;
    if (w == nullptr)
        return;
    if (currentViewport == nullptr)
        currentViewport = w->viewports;
    VPB *from = currentViewport;
    if (from == nullptr)
        return;
    if (currentField != nullptr && currentField != from->fields &&
        holds(from, currentField))
        toHead(from, currentField);

    for (VPB *vp = from->next ? from->next : w->viewports; vp != from;
         vp = vp->next ? vp->next : w->viewports) {
        if (vp->kind == VK_BAR || vp->fields == nullptr)
            continue;
        FLD *to = GOTOFLD('D', vp->fields);
        if (to == nullptr || !QFLDSTOP(to))
            to = GOTOFLD('R', vp->fields);
        if (to != nullptr && QFLDSTOP(to))
            return;
    }

    if (from->kind == VK_KEYS) {
        if (currentField != nullptr) {
            FLD *old = currentField;
            currentField = nullptr;
            w->curField = 0;
            DRWFIELD(w, old);
        }
        SETANYFD(w);
        WINDOW *keep = currentWindow;
        currentWindow = w;
        targetField = QFIELD(w->cursorRow, w->cursorCol);
        currentWindow = keep;
    }
}
