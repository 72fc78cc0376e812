// Field queries and hit tests: which viewport and which display field lie
// at a window position, what kind a field acts as, whether it takes the
// cursor or typed text, the number it answers to, whether it is selected,
// the exit-key test and the screen origin of a window position. None of
// them changes anything.
#include "core/fatal.h"
#include "core/queries.h"
#include "core/windows.h"

static bool inviewport(const VPB *vp, s16 row, s16 col) {
    return row >= vp->row && row < vp->row + vp->height && col >= vp->col &&
           col < vp->col + vp->width;
}

VPB *QVIEWPRT(WINDOW *window, s16 row, s16 col) {
    if (window == nullptr)
        return nullptr;
    for (VPB *vp = window->viewports; vp != nullptr; vp = vp->next)
        if (inviewport(vp, row, col))
            return vp;
    return nullptr;
}

// A selection entry field that still holds only blanks in its first three
// characters does not hide the choice it is anchored on.
static bool blankentry(const FLD *f) {
    if (f->text == nullptr)
        return true;
    for (int i = 0; i < 3 && f->text[i] != '\0'; i++)
        if (f->text[i] != ' ')
            return false;
    return true;
}

FLD *QFIELD(s16 row, s16 col) {
    WINDOW *w = currentWindow;
    if (w == nullptr)
        return nullptr;
    FLD *result = nullptr;
    bool headSeen = false;
    for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
        if (!inviewport(vp, row, col))
            continue; // viewports may overlap: every one that holds it counts
        for (FLD *f = vp->fields; f != nullptr; f = f->next) {
            int t = (signed char)f->type;
            if (t < 0 || (t >= FK_PULLSCHOICE && t <= FK_PULLLAST))
                continue; // pull-down definitions are never hit
            int hitWidth = (t >= FK_MOREUP && t <= FK_MOREWIDE) ? 3 : f->width;
            if (row < f->row || row >= f->row + f->height || col < f->col ||
                col >= f->col + hitWidth)
                continue;
            if (t >= FK_PARTS)
                return f;
            if (f->flags & FF_GROUPHEAD) {
                result = f;
                headSeen = true;
            } else if (headSeen &&
                       (f->fieldNo == FN_SELENTRY || f->fieldNo == FN_PULLENTRY)) {
                if (!blankentry(f))
                    return f;
            } else {
                result = f;
            }
        }
    }
    return result;
}

s16 QFLDTYPE(FLD *field) {
    if (field == nullptr)
        return -1;
    s16 k = field->type;
    if (field->aux != nullptr) {
        // Array cells keep their kind in the byte before the cell text, so
        // one display field changes kind as its array scrolls.
        if (k < FK_PARTS) {
            if (field->text != nullptr)
                k = (signed char)field->text[field->aux->topOffset - 1];
        } else if (k == FK_SHEETCELL) {
            k = FK_CELL;
        }
    }
    // A marked list cell acts as a multiple choice; a push button, as a
    // single choice until its list has a marked cell.
    if (k == FK_MARKED)
        k = FK_MCHOICE;
    else if (k == FK_BCHOICE)
        k = (field->ext != nullptr && *field->ext != 0) ? FK_MCHOICE : FK_SCHOICE;
    return k;
}

s16 QFLDINP(FLD *field) {
    if (field == nullptr)
        return 0;
    int k = (signed char)QFLDTYPE(field);
    return core_isinput(k) ? 1 : 0;
}

s16 QFLDSTOP(FLD *field) {
    if (field == nullptr)
        return 0;
    s16 t = QFLDTYPE(field);
    if (t < 0)
        return 0;
    if (QFLDINP(field))
        return 1;
    return core_ischoicestop((signed char)t) ? 1 : 0;
}

s16 QFLDNUM(FLD *field) {
    if (field == nullptr)
        return 0;
    s16 n = field->fieldNo;
    if (n != 0 && field->aux != nullptr) {
        const ARR *a = field->aux;
        n = (s16)(n + (a->extraCols + a->cols) * a->topRow + a->leftCol);
    }
    return n;
}

// A list cell keeps its mark in its kind byte; a field that is no array
// cell, in its own type.
bool core_marked(const FLD *f) {
    if (f->aux)
        return f->text[f->aux->topOffset - 1] == FK_MARKED;
    return f->type == FK_MARKED;
}

s16 QFLDSEL(FLD *field) {
    if (!field)
        return 0;
    // A word of 0 means "none selected", so an unnumbered choice never is.
    s16 n = QFLDNUM(field);
    if (field->link && n != 0 && *field->link == n)
        return 1;
    if (field->ext)
        return core_marked(field) ? 1 : 0;
    return 0;
}

s16 QKEYLIST(u16 key, const u16 *list) {
    if (key == 0 || list == nullptr)
        return 0;
    for (; *list != 0; list++)
        if (*list == key)
            return 1;
    return 0;
}

void ABSCOORD(WINDOW *window, s16 *row, s16 *col) {
    if (window == nullptr)
        core_fatal(RN_ABSCOORD, ER_NULL, 0, 0, "ABSCOORD");
    s16 r = window->row, c = window->col;
    if (window->owner != nullptr) {
        r = (s16)(r + window->owner->row);
        c = (s16)(c + window->owner->col);
    }
    *row = (s16)(*row + r);
    *col = (s16)(*col + c);
}
