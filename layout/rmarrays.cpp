// ly_rmarrays: releases the arrays that a layout made in a viewport. The
// section arrays that a spreadsheet section pushes on its viewport belong
// to their logical field and stay in the list.
//
// Order: 1. the viewport is checked; 2. its list in order: a section array
// of dmf (the aux of a logical field that owns it) stays linked, every
// other array is unlinked and released; 3. the viewport is checked again.
//
// Invariants: it runs after RMFIELDS of the same viewport, so no display
// field is left pointing at a released array; an array's data is never
// released here (it belongs to a logical field or a shared label block);
// a section array is released once, with its logical field, by the
// removal of its panel.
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
        if (f->aux == a && pn_ownsarray(f))
            return true;
    return false;
}

s16 ly_rmarrays(VPB *viewport, DMF *dmf) {
    if (viewport == nullptr)
        core_fatal(RN_RMFIELDS, ER_NULL, 0, 0, "RMARRAYS");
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
