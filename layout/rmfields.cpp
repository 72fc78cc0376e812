// RMFIELDS: releases the display fields of a viewport, and with them any
// text block a field owns (pull-down items rebuilt with their accelerator).
// The dialog state lets go of them first.
#include <cassert>
#include <cstring>

#include "core/check.h"
#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "layout/layout.h"

s16 RMFIELDS(VPB *viewport) {
    TRACE(1, RN_RMFIELDS, nullptr);
    if (viewport == nullptr)
        FATALERR(RN_RMFIELDS, ER_NULL, 0, 0, "RMFIELDS");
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
    TRACE(2, RN_RMFIELDS, nullptr);
    return 0;
}
