// SIZECAB: the bottom lines of a panel window: the function-key area (one
// or two lines of push buttons joined into one cursor ring) and, in the MFI
// presentation, the "Selection ===> " line of a window that has a
// selection-entry viewport. No panel makes one: the MFI presentation takes
// its numbers in the entry field beside each group of choices instead.
#include <cstring>

#include "core/dmstate.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "layout/layout.h"
#include "panel/construct.h"

// Pairs the items of two function-key lines by position, for Up and Down.
static void pairLines(VPB *vp, s16 upperRow, s16 lowerRow) {
    FLD *up = vp->fields, *lo = vp->fields;
    auto nextOn = [](FLD *f, s16 row) {
        while (f != nullptr && f->row != row)
            f = f->next;
        return f;
    };
    up = nextOn(up, upperRow);
    lo = nextOn(lo, lowerRow);
    // If either line is empty, the links stay as the ring in keyArea set them. Past this point
    // lastUp and lastLo are sure to be found.
    if (up == nullptr || lo == nullptr)
        return;
    FLD *lastUp = nullptr, *lastLo = nullptr;
    for (FLD *f = vp->fields; f != nullptr; f = f->next) {
        if (f->row == upperRow)
            lastUp = f;
        else if (f->row == lowerRow)
            lastLo = f;
    }
    // Both lines advance together, and when one runs out, the rest of the longer line points at
    // the last item of the shorter. With A B C above and D E below, A pairs with D and B with E; C
    // goes to E, while E still goes to B.
    while (up != nullptr || lo != nullptr) {
        if (up != nullptr && lo != nullptr) {
            up->upNo = up->downNo = lo->fieldNo;
            lo->upNo = lo->downNo = up->fieldNo;
        } else if (up != nullptr) {
            up->upNo = up->downNo = lastLo->fieldNo;
        } else {
            lo->upNo = lo->downNo = lastUp->fieldNo;
        }
        if (up != nullptr)
            up = nextOn(up->next, upperRow);
        if (lo != nullptr)
            lo = nextOn(lo->next, lowerRow);
    }
}

static s16 keyArea(WINDOW *w, DMF *dmf, VPB *vp, s16 *r) {
    s16 room[2] = {(s16)(w->width - 2), (s16)(w->width - 2)};
    s16 col[2] = {1, 1};
    s16 extra = 0;
    if (keyAreaMode == 0) {
        room[0] = room[1] = 0;
        extra = -1;
    } else if ((vp->vpFlags & VF_TWOLINES) &&
               *r - 1 >= ((w->winFlags & WF_NOTITLE) ? 1 : 2)) {
        // Two lines only where they leave the title line alone.
        extra = 1;
        (*r)--;
    }
    vp->defRow = vp->row = *r;
    vp->defCol = vp->col = 1;
    vp->defWidth = vp->width = room[0];
    vp->defHeight = vp->height = (s16)(extra + 1);

    FLD *first = nullptr, *prev = nullptr;
    for (FLD *f = dmf->fields; f != nullptr; f = f->next) {
        if (!(f->type == FK_KEYCHOICE || (f->type == FK_LONGKEY && keyAreaMode == 2)))
            continue;
        int line = (f->fieldNo >= FN_LOWERLINE && extra != 0) ? 1 : 0;
        if (f->width > room[line]) {
            room[line] = 0; // the line is closed
            continue;
        }
        FLD *d = pn_field(vp, f->text, (s16)(*r + line), col[line], 1, f->width,
                          FK_KEYCHOICE, &dmf->barSel[0], 0, f->fieldNo, f->rightNo,
                          f->leftNo, f->upNo, f->downNo, f->help);
        if (d == nullptr) {
            room[line] = 0;
            continue;
        }
        col[line] = (s16)(col[line] + f->width);
        room[line] = (s16)(room[line] - f->width);
        if (first == nullptr)
            first = d;
        d->rightNo = d->downNo = first->fieldNo;
        if (line == 0)
            d->leftNo = d->upNo = prev != nullptr ? prev->fieldNo : d->fieldNo;
        if (prev != nullptr)
            prev->rightNo = prev->downNo = d->fieldNo;
        first->leftNo = first->upNo = d->fieldNo;
        prev = d;
    }
    if (extra == 1)
        pairLines(vp, *r, (s16)(*r + 1));
    s16 used = (s16)(extra + 1);
    (*r)--;
    return used;
}

s16 SIZECAB(WINDOW *window, DMF *dmf) {
    core_trace(1, RN_SIZECAB, nullptr);
    s16 r = (s16)(window->height - 2);
    s16 used = 0, extra = 0;
    VPB *selection = nullptr;
    for (VPB *vp = window->viewports; vp != nullptr; vp = vp->next) {
        if (vp->kind == VK_KEYS && r > 1) {
            s16 n = keyArea(window, dmf, vp, &r);
            extra = (s16)(n - 1);
            used = (s16)(used + n);
        } else if (vp->kind == VK_SELENTRY && r > 1) {
            selection = vp;
        }
    }
    if ((modeFlags & MF_MFI) && selection != nullptr) {
        selection->defCol = selection->col = 1;
        selection->defWidth = selection->width = (s16)(window->width - 2);
        selection->defRow = selection->row = (s16)(r - 1);
        selection->defHeight = selection->height = (s16)(extra + 2);
        // Blank the entry, never past its own two characters.
        std::memset(selEntryBuf, ' ', sizeof selEntryBuf - 1);
        selEntryBuf[sizeof selEntryBuf - 1] = '\0';
        pn_text(selection, r, 2, 15, FK_INSTRUCT, "Selection ===> ");
        pn_field(selection, selEntryBuf, r, 17, 1, 2, FK_LINE, nullptr, 0, FN_SELENTRY,
                 FN_SELENTRY, FN_SELENTRY, FN_SELENTRY, FN_SELENTRY, nullptr);
        used++;
    }
    core_trace(2, RN_SIZECAB, nullptr);
    return used;
}
