// SETANYFD: puts the cursor on a suitable field of a window: the first
// usable field of the panel (a spreadsheet's selected cell), else an
// action-bar choice or a function-key item, else a text line.
#include "core/fatal.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/upcalls.h"
#include "layout/layout.h"

// Walks the viewports from the last to the first and stops at the first usable field outside the
// bar and the function keys. Bar and key fields met on the way are only remembered, and one is
// chosen after the walk if nothing better turned up. The cell and field number are stored in the
// window together through place, whose 1 becomes the result for success.
static s16 place(WINDOW *w, FLD *f, s16 row, s16 col) {
    w->cursorRow = row;
    w->cursorCol = col;
    w->curField = f->fieldNo;
    return 1;
}

// A field of a group with one selected member stands for that member.
static FLD *groupMember(WINDOW *w, FLD *f) {
    if (!(f->flags & FF_SPREAD) || f->link == nullptr)
        return f;
    s16 word = *f->link;
    s16 e = QFLDNUM(f);
    // Field numbers in a group run in step with e: for field 12 with e 3, a word of 5 leads to
    // field 14. A word of 0 selects f itself, and a number without a field falls back to f.
    if (word == 0) {
        FLDSEL(f);
    } else if (word != e) {
        FLD *g = FINDFLD(w, (s16)(f->fieldNo - e + word));
        if (g != nullptr)
            return g;
    }
    return f;
}

s16 SETANYFD(WINDOW *window) {
    core_trace(1, RN_SETANYFD, nullptr);
    if (window == nullptr) {
        core_trace(2, RN_SETANYFD, nullptr);
        return 0;
    }
    VPB *last = window->viewports;
    while (last != nullptr && last->next != nullptr)
        last = last->next;

    FLD *textLine = nullptr, *fallback = nullptr, *before = nullptr;
    // The walk ends at the head by comparison, so the head's prev is never followed.
    for (VPB *vp = last; vp != nullptr; vp = vp == window->viewports ? nullptr : vp->prev) {
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            if (!QFLDSTOP(f)) {
                if (QFLDTYPE(f) == FK_TEXT)
                    textLine = f;
                continue;
            }
            if (vp->kind == VK_BAR) {
                // After bar choices 1, 2, 3 fallback is 3 and before is 2, so the cursor later
                // goes to 2, not to the last one.
                before = fallback;
                fallback = f;
            } else if (vp->kind == VK_KEYS) {
                if (fallback == nullptr)
                    fallback = f;
            } else {
                FLD *to = groupMember(window, f);
                s16 r = place(window, to, to->row, to->col);
                core_trace(2, RN_SETANYFD, nullptr);
                return r;
            }
        }
    }
    if (fallback != nullptr) {
        s16 k = QFLDTYPE(fallback);
        if (k == FK_BARCHOICE && before != nullptr)
            fallback = before;
        else if (k == FK_KEYCHOICE && textLine != nullptr)
            fallback = textLine;
        s16 r;
        if ((modeFlags & MF_MFI) && fallback == textLine)
            r = place(window, fallback, 2, 1);
        else
            r = place(window, fallback, fallback->row, fallback->col);
        core_trace(2, RN_SETANYFD, nullptr);
        return r;
    }
    // Without any usable field the window is left with no current field, and the result is 0.
    window->cursorRow = window->cursorCol = 0;
    window->curField = 0;
    core_trace(2, RN_SETANYFD, nullptr);
    return 0;
}
