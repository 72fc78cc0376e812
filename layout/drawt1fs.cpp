// DRAWT1FS: makes a field number the active window's current field and
// redraws the fields that carry it or the number it replaces, so the
// cursor's old and new fields show their new state.
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/svc.h"
#include "layout/layout.h"

s16 DRAWT1FS(s16 fieldNo) {
    core_trace(1, RN_DRAWT1FS, nullptr);
    WINDOW *w = activeWindow;
    if (w == nullptr) {
        core_trace(2, RN_DRAWT1FS, nullptr);
        return 0;
    }
    s16 previous = w->curField;
    w->curField = fieldNo;
    svc.HIDEPTR();
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            if (QFLDTYPE(f) & FK_HIDDEN)
                continue;
            if ((fieldNo != 0 && f->fieldNo == fieldNo) ||
                (previous != 0 && f->fieldNo == previous))
                DRWFIELD(w, f);
        }
    }
    svc.SHOWPTR();
    core_trace(2, RN_DRAWT1FS, nullptr);
    return 0;
}
