// The list of a body layout: headings or the separator above it, the array
// of its visible rows (scrolling or not), its position lines, and its
// vertical scroll bar or "More:" line. Character display and the MFI
// presentation place it differently.
#include "core/dmstate.h"
#include "panel/construct.h"
#include "lylocal.h"

// Rows the body viewport still has from the next row on.
static s16 roomBelow(const BODY *b) {
    return (s16)(b->vp->row + b->vp->height - b->next);
}

static void headings(BODY *b, bool both) {
    s16 avail = (s16)(b->free - 4);
    s16 x = b->nInstr > 0 ? 4 : 2;
    if (avail <= 0)
        return;
    if (b->nHead + 1 < avail) {
        b->lastText = b->next;
        ly_skiprow(b);
        if (both)
            ly_skiprow(b);
    }
    for (FLD *f = b->dmf->fields; f != nullptr && avail > 0; f = f->next) {
        if (f->type != FK_HEADING)
            continue;
        s16 width = x + f->width + 1 >= b->W ? (s16)(b->W - x - 1) : f->width;
        pn_text(b->vp, b->next, x, width, FK_HEADING, f->text);
        ly_skiprow(b);
        avail--;
    }
}

static void indicators(BODY *b, ARR *ar) {
    if (b->rowInd != nullptr) {
        FLD *f = pn_loc(b->vp, b->lastText, 1, (s16)(b->W - 1), FK_ROWPOS, ar);
        if (f != nullptr)
            f->text = b->rowInd->text;
        b->lastText++;
    }
    if (b->colInd != nullptr) {
        FLD *f = pn_loc(b->vp, b->lastText, 1, (s16)(b->W - 1), FK_COLPOS, ar);
        if (f != nullptr)
            f->text = b->colInd->text;
        b->lastText++;
    }
}

static void moreLine(BODY *b, ARR *ar) {
    const s16 W = b->W, row = b->lastText;
    pn_text(b->vp, row, (s16)(W - 14), 5, FK_PANELID, moreLabel);
    pn_loc(b->vp, row, (s16)(W - 8), 1, FK_MORELEFT, ar);
    pn_loc(b->vp, row, (s16)(W - 6), 1, FK_MOREUP, ar);
    pn_loc(b->vp, row, (s16)(W - 4), 1, FK_MOREDOWN, ar);
    pn_loc(b->vp, row, (s16)(W - 2), 1, FK_MORERIGHT, ar);
}

static void scrollBar(BODY *b, ARR *ar, s16 rows, s16 width) {
    const s16 col = (s16)(b->W - 1), top = b->next;
    const s16 last = (s16)(top + rows - 1);
    pn_loc(b->vp, top, col, width, FK_UPARROW, ar);
    if (rows > 4) {
        pn_loc(b->vp, (s16)(top + 1), col, width, FK_PAGEUP, ar);
        pn_vsbar(b->vp, (s16)(top + 2), col, width, (s16)(rows - 4), ar);
        pn_loc(b->vp, (s16)(last - 1), col, width, FK_PAGEDOWN, ar);
    } else if (rows > 2) {
        pn_vsbar(b->vp, (s16)(top + 1), col, width, (s16)(rows - 2), ar);
    }
    pn_loc(b->vp, last, col, width, FK_DOWNARROW, ar);
}

// The array of the list with rows visible rows at (next, x).
static ARR *listArray(BODY *b, s16 x, s16 width, s16 rows) {
    FLD *list = b->list;
    s16 extra = (s16)(b->listTotal - rows);
    s16 sel = list->ext != nullptr ? (s16)(b->notedSel + 1) : 0;
    ARR *ar = pn_array(b->vp, list->text, b->next, x, width, b->listStride, rows,
                       1, extra, 0, &b->dmf->singleSel, list->flags,
                       list->fieldNo, list->help, 0, 0, sel);
    if (ar == nullptr)
        return nullptr;
    if (extra > 0) {
        s16 top = b->notedTop < 0 ? 0 : b->notedTop;
        ar->topRow = top + rows < b->listTotal ? top : extra;
        core_settop(ar);
    }
    // The selection entry of a numbered list stays anchored on the list as
    // it is laid out now, and marks the array of this layout.
    FLD *entry = FINDDMFD(FN_SELENTRY);
    if (entry != nullptr && entry->aux != nullptr && entry->type == FK_ENTRY) {
        entry->aux = ar;
        entry->row = b->next;
        entry->col = x;
    }
    return ar;
}

// A cell that is gone from the new layout of the list is not where the
// cursor comes back to from the action bar.
static void clampLastField(BODY *b, s16 rows) {
    s16 no = b->list->fieldNo;
    s16 &last = b->win->lastField;
    if (no != 0 && last >= no + rows && last < no + b->listTotal)
        last = (s16)(no + rows - 1);
}

// Editor lines wider than the window keep their whole text in reach: the
// part past the window is hidden text, which typing, Delete and the arrows
// scroll into view, as in an entry field. Edited within the shown part
// alone, a line would get blanks in its middle.
static void hideRest(BODY *b, ARR *ar, s16 hidden) {
    for (FLD *f = b->vp->fields; f != nullptr; f = f->next)
        if (f->aux == ar && f->type < FK_PARTS)
            f->hiddenChars = hidden;
}

static void characterList(BODY *b) {
    const s16 W = b->W;
    s16 x = (s16)(2 + (b->nInstr ? 2 : 0) + (b->nHead ? 2 : 0));
    s16 width = b->listWidth + 3 > W ? (s16)(W - 3) : b->listWidth;
    s16 rows = b->free < roomBelow(b) ? b->free : roomBelow(b);
    if (rows <= 0)
        return;
    bool scrolls = b->listTotal > rows;
    if (!scrolls)
        rows = b->listTotal;
    ARR *ar = listArray(b, x, width, rows);
    if (ar != nullptr && width < b->listWidth && core_isinput(b->listKind))
        hideRest(b, ar, (s16)(b->listWidth - width));
    if (ar != nullptr) {
        b->listScrolls = scrolls;
        indicators(b, ar);
        if (scrolls) {
            if ((modeFlags & MF_CHARMARKS) && b->lastText != 0)
                moreLine(b, ar);
            else
                scrollBar(b, ar, rows, width);
        }
    }
    clampLastField(b, rows);
    b->next = (s16)(b->next + rows);
    b->free = (s16)(b->free - rows);
}

static void mfiList(BODY *b) {
    const s16 W = b->W;
    s16 x;
    if (core_isprefixed(b->listKind)) {
        x = 2;
    } else {
        x = (s16)(W / 2 - b->listWidth / 2);
        if (x < 1)
            x = 1;
    }
    if (b->rowInd != nullptr)
        ly_skiprow(b);
    if (b->colInd != nullptr)
        ly_skiprow(b);
    if (b->free <= 0)
        return;
    bool scrolls = b->listTotal > b->free;
    if (scrolls && b->lastText == 0) {
        // The row for the "More:" line; the list keeps its rows but never
        // reaches past the body.
        b->lastText = b->next;
        b->next++;
    }
    s16 rows = b->free < roomBelow(b) ? b->free : roomBelow(b);
    if (!scrolls)
        rows = b->listTotal;
    s16 used = rows;
    if (scrolls && keyAreaMode != 0 && rows > 0) {
        pn_text(b->vp, (s16)(b->next + rows - 1), 1, W, FK_SEPARATOR, "");
        rows--;
    }
    if (rows > 0) {
        ARR *ar = listArray(b, x, b->listWidth, rows);
        if (ar != nullptr) {
            b->listScrolls = scrolls;
            indicators(b, ar);
            if (scrolls)
                moreLine(b, ar);
        }
        clampLastField(b, rows);
    }
    b->next = (s16)(b->next + used);
    b->free = (s16)(b->free - used);
    if (b->free > roomBelow(b))
        b->free = roomBelow(b) > 0 ? roomBelow(b) : 0;
}

void ly_bodylist(BODY *b) {
    if (b->list == nullptr)
        return;
    bool both = b->rowInd != nullptr && b->colInd != nullptr;
    if (b->nHead > 0) {
        headings(b, both);
    } else if (b->free > 3 &&
               (b->title != nullptr || b->nInstr > 0 || (modeFlags & MF_MFI))) {
        if (b->listTotal >= b->free) {
            b->lastText = b->next;
            ly_skiprow(b);
            if (both)
                ly_skiprow(b);
            pn_text(b->vp, b->next, 1, b->W, FK_SEPARATOR, "");
            if (b->next > 1)
                ly_skiprow(b);
        }
    }
    if (b->free <= 0)
        return;
    if (modeFlags & MF_MFI)
        mfiList(b);
    else
        characterList(b);
}
