// GETNXTF: the neighbour of a field in one direction. At the edge of an
// array the array scrolls instead, and the arrays of its scroll groups
// (the headings of a table) follow it.
#include "core/dmstate.h"
#include "core/fatal.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "dmcycle.h"

// Brings every other array of the active window that shares a scroll group
// with `moved` to the same left column or top row.
void dm_groups(ARR *moved) {
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next) {
            ARR *a = f->aux;
            if (!a || a == moved)
                continue;
            bool refresh = false;
            if (a->colGroup == moved->colGroup && a->leftCol != moved->leftCol) {
                a->leftCol = moved->leftCol;
                refresh = true;
            }
            if (a->rowGroup == moved->rowGroup && a->topRow != moved->topRow) {
                a->topRow = moved->topRow;
                refresh = true;
            }
            if (refresh)
                DOSCROLL('n', f);
        }
}

FLD *GETNXTF(char direction, FLD *field) {
    if (!field)
        core_fatal(RN_GETNXTF, ER_NULL, 0, 0, "");
    if (field->fieldNo == 0)
        return field->next;

    s16 n;
    switch (direction) {
    case 'd': n = field->downNo; break;
    case 'l': n = field->leftNo; break;
    case 'r': n = field->rightNo; break;
    case 'u': n = field->upNo; break;
    default:
        core_fatal(RN_GETNXTF, ER_PARMS, (u8)direction, 0, "DIR");
    }

    // A negative number is an array's edge on an array cell. On any other
    // field it is a field number above 32767 that its panel gave (numbers
    // wrap to 16 bits): the field that carries it, not a broken array.
    if (n < 0 && field->aux != nullptr) {
        ARR *a = field->aux;
        s16 moved;
        do
            moved = DOSCROLL(direction, field);
        while (moved && !QFLDSTOP(field));
        if (!moved)
            return nullptr;
        if (a->colGroup != 0 || a->rowGroup != 0)
            dm_groups(a);
        s16 kind = QFLDTYPE(field);
        // A grid cell is the spreadsheet's current cell, as a single
        // choice is the list's.
        // The scroll drew the arrays; the field itself, now showing another
        // element, is drawn as the cursor's target.
        if (kind == FK_SCHOICE || kind == FK_SHEETCELL)
            FLDSEL(field);
        return field;
    }
    if (n == 0)
        return nullptr;
    FLD *f = FINDFLD(activeWindow, n);
    if (!f && activeWindow && activeWindow->owner)
        f = FINDFLD(activeWindow->owner, n);
    return f;
}
