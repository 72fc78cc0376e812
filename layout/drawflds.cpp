// DRAWFLDS: draws every display field of the current window, viewport by
// viewport; a long-form function-key area beside a scrolling body first
// has the cells between its items blanked.
#include "core/attrs.h"
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/svc.h"
#include "core/windows.h"
#include "layout/layout.h"
#include "lylocal.h"

static void blankKeyRow(WINDOW *w, VPB *vp, s16 row) {
    for (s16 c = (s16)(vp->defCol + 1); c <= vp->defCol + vp->defWidth - 1; c++)
        if (QFIELD(row, c) == nullptr)
            ly_cells(w, row, c, 1, AT_BAR, ' ');
}

void DRAWFLDS(void) {
    core_trace(1, RN_DRAWFLDS, nullptr);
    WINDOW *w = currentWindow;
    if (w == nullptr) {
        core_trace(2, RN_DRAWFLDS, nullptr);
        return;
    }
    svc.HIDEPTR();
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        if (vp->kind == VK_KEYS && (vp->vpFlags & VF_BODYSCROLLS) && keyAreaMode == 2) {
            blankKeyRow(w, vp, vp->defRow);
            if (vp->vpFlags & VF_TWOLINES)
                blankKeyRow(w, vp, (s16)(vp->defRow + 1));
        }
        for (FLD *f = vp->fields; f != nullptr; f = f->next)
            DRWFIELD(w, f);
    }
    svc.SHOWPTR();
    core_trace(2, RN_DRAWFLDS, nullptr);
}
