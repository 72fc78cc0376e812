// RMFIELDS: releases the display fields of a viewport, and with them any
// text block a field owns (pull-down items rebuilt with their accelerator).
//
// Order: 1. the viewport is checked (core/check.h); 2. the dialog state
// lets go of every field of the list, and of the viewport as the cursor's
// (core_fieldsgoing); 3. each field in list order: the text block it owns,
// then the field itself; 4. the list is emptied and the viewport checked
// again.
//
// Invariants: afterwards the viewport has no fields and no pointer of the
// dialog state points at one; the viewport, its arrays and every text a
// display field only points into (a logical field's, an array's data, a
// shared label) stay. Arrays go after their cells: ly_rmarrays runs next.
#include <cassert>
#include <cstring>

#include "core/check.h"
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "layout/layout.h"

s16 RMFIELDS(VPB *viewport) {
    core_trace(1, RN_RMFIELDS, nullptr);
    if (viewport == nullptr)
        core_fatal(RN_RMFIELDS, ER_NULL, 0, 0, "RMFIELDS");
    core_checkvp(RN_RMFIELDS, CK_ENTRY, viewport);
    // The viewport may be released next; SIZEXIT finds the cursor's again.
    core_fieldsgoing(viewport);
    FLD *f = viewport->fields;
    while (f != nullptr) {
        assert(std::memcmp(f->eye, "FLD", 4) == 0);
        FLD *next = f->next;
        if ((f->flags & FF_OWNTEXT) && f->text != nullptr)
            SYSFREE(f->text, RN_RMFIELDS, 1);
        SYSFREE(f, RN_RMFIELDS, 2);
        f = next;
    }
    viewport->fields = nullptr;
    core_checkvp(RN_RMFIELDS, CK_EXIT, viewport);
    core_trace(2, RN_RMFIELDS, nullptr);
    return 0;
}
