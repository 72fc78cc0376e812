// DRAWT1FS: makes a field number the active window's current field and
// redraws the fields that carry it or the number it replaces, so the
// cursor's old and new fields show their new state.
#include "core/event.h"
#include "core/fatal.h"
#include "core/queries.h"
#include "core/svc.h"
#include "layout/layout.h"

namespace {
struct Numbers {
    s16 now, before;
};
} // namespace

static bool carries(const FLD *f, const void *ctx) {
    const Numbers *n = (const Numbers *)ctx;
    if (f->fieldNo == 0 || (f->fieldNo != n->now && f->fieldNo != n->before))
        return false;
    return !(QFLDTYPE((FLD *)f) & FK_HIDDEN);
}

s16 DRAWT1FS(s16 fieldNo) {
    core_trace(1, RN_DRAWT1FS, nullptr);
    WINDOW *w = activeWindow;
    if (w == nullptr) {
        core_trace(2, RN_DRAWT1FS, nullptr);
        return 0;
    }
    Numbers n{fieldNo, w->curField};
    w->curField = fieldNo;
    svc.HIDEPTR();
    ly_drawsome(w, carries, &n);
    svc.SHOWPTR();
    core_trace(2, RN_DRAWT1FS, nullptr);
    return 0;
}
