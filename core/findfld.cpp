// FINDFLD: the display field of a window that carries a field number.
#include "core/queries.h"

FLD *FINDFLD(WINDOW *window, s16 number) {
    if (number == 0 || !window)
        return nullptr;
    for (VPB *vp = window->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f->fieldNo == number)
                return f;
    return nullptr;
}
