// RMARRAYS: releases the arrays that a layout made in a viewport. The
// section arrays that a spreadsheet section pushes on its viewport belong
// to their logical field and stay in the list.
#include <cassert>
#include <cstring>

#include "core/check.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "layout/layout.h"
#include "panel/panel.h"

static bool sectionArray(const ARR *a, const DMF *dmf) {
    if (dmf == nullptr)
        return false;
    for (const FLD *f = dmf->fields; f != nullptr; f = f->next)
        if (f->aux == a && fldOwnsArray(f))
            return true;
    return false;
}

s16 RMARRAYS(VPB *viewport, DMF *dmf) {
    if (viewport == nullptr)
        FATALERR(RN_RMFIELDS, ER_NULL, 0, 0, "RMARRAYS");
    core_checkvp(RN_RMFIELDS, CK_ENTRY, viewport);
    ARR **link = &viewport->arrays;
    while (*link != nullptr) {
        ARR *a = *link;
        assert(std::memcmp(a->eye, "ARR", 4) == 0);
        if (sectionArray(a, dmf)) {
            link = &a->next;
        } else {
            *link = a->next;
            SYSFREE(a, RN_RMFIELDS, 3);
        }
    }
    core_checkvp(RN_RMFIELDS, CK_EXIT, viewport);
    return 0;
}
