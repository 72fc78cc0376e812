// GOTOFLD: the next field in a direction that can hold the cursor.
#include <cctype>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/queries.h"
#include "dialog/dialog.h"

// Neighbour rings that miss the starting field would walk for ever; no
// walk can meet more distinct fields than the two windows hold.
static int fieldCount(WINDOW *w) {
    int n = 0;
    for (; w; w = w->owner)
        for (VPB *vp = w->viewports; vp; vp = vp->next)
            for (FLD *f = vp->fields; f; f = f->next)
                n++;
    return n;
}

FLD *GOTOFLD(char direction, FLD *field) {
    if (field) {
        if (std::isupper((unsigned char)direction)) {
            if (QFLDSTOP(field)) {
                targetField = field;
                return field;
            }
            direction = (char)std::tolower((unsigned char)direction);
        }
        ARR *a = field->aux;
        s16 top = a ? a->topRow : 0;
        int limit = -1;
        FLD *f = field;
        for (int steps = 1;; steps++) {
            f = GETNXTF(direction, f);
            if (!f || f == field)
                break;
            if (QFLDSTOP(f)) {
                targetField = f;
                return f;
            }
            if (steps == 64)
                limit = fieldCount(activeWindow) + 1;
            if (limit >= 0 && steps > limit)
                break;
        }
        // Back at the start after a scroll: the same display field now
        // shows the next row.
        if (f == field && a && a->topRow != top)
            return field;
    }
    if (currentField && targetField)
        targetField = currentField;
    return nullptr;
}
