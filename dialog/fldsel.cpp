// Selection state of choices: FLDSEL and FLDDESEL (QFLDSEL reads it).
//
// A group's selection word holds the element number (QFLDNUM) of its
// selected member. List cells that act as multiple choices keep a mark in
// their kind byte (5 off, 6 on) and count the marked cells in the array's
// selection word, which `ext` points to.
#include <cstdio>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/fatal.h"
#include "core/modes.h"
#include "core/queries.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "dmcycle.h"

static void setMark(FLD *f, char mark) {
    if (f->aux)
        f->text[f->aux->topOffset - 1] = mark;
    else
        f->type = mark;
}

// The display field of the active window that answers to an element
// number. Array cells answer with their scrolled number, so a plain search
// by fieldNo would find the wrong cell once the list has moved.
static FLD *findElement(s16 number) {
    if (number == 0 || !activeWindow)
        return nullptr;
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f->fieldNo != 0 && QFLDNUM(f) == number)
                return f;
    return nullptr;
}

// Spreadsheet cells share their word with the contents field, which shows
// the selected cell's text: it must follow the selection at once.
static void redrawContents(FLD *cell) {
    for (VPB *vp = activeWindow->viewports; vp; vp = vp->next)
        for (FLD *f = vp->fields; f; f = f->next)
            if (f != cell && f->link == cell->link && f->type == FK_SHEETCELL)
                DRWFIELD(activeWindow, f);
}

s16 FLDSEL(FLD *field) {
    return dm_select(field, 0);
}

s16 dm_select(FLD *field, s16 drawnAfter) {
    // An inactive choice is never selected, by the user or on its behalf.
    if (!field || (field->flags & FF_INACTIVE))
        return 0;
    core_trace(1, RN_FLDSEL, nullptr);
    if (core_tracing()) {
        char note[48];
        std::snprintf(note, sizeof note, "  Top. fptr %lX :%.15s:",
                      (unsigned long)(uintptr_t)field, field->text ? field->text : "");
        core_trace(4, RN_FLDSEL, note);
    }

    s16 kind = QFLDTYPE(field);
    switch (kind) {
    case FK_SCHOICE: case FK_TOGGLE: case FK_MCHOICERUN:
    case FK_PULLSCHOICE: case FK_PULLMCHOICE: case FK_SHEETCELL: {
        if (!field->link)
            break;  // the cancel item of a one-group pull-down has no word
        s16 old = *field->link;
        s16 now = QFLDNUM(field);
        *field->link = now;
        if (old == now)
            break;
        if (!(modeFlags & MF_MFI)) {
            FLD *was = findElement(old);
            if (was && was != field && (drawnAfter == 0 || was->fieldNo != drawnAfter))
                DRWFIELD(activeWindow, was);
            if (kind == FK_SHEETCELL)
                redrawContents(field);
        } else if (kind == FK_SHEETCELL) {
            redrawFields = 1;
        }
        break;
    }
    case FK_MCHOICE:
        if (field->ext) {
            // Counting a cell twice would keep the list in multiple-choice
            // mode after its last cell is released.
            if (!core_marked(field)) {
                *field->ext += 1;
                setMark(field, 6);
            }
        } else if (field->link) {
            *field->link = QFLDNUM(field);
        }
        break;
    default:
        break;
    }
    redrawField = 1;
    core_trace(2, RN_FLDSEL, nullptr);
    return 1;
}

s16 FLDDESEL(FLD *field) {
    if (!field)
        return 0;
    core_trace(1, RN_FLDDESEL, nullptr);
    s16 kind = QFLDTYPE(field);
    if (kind == FK_MCHOICE && field->ext && *field->ext > 0 && core_marked(field)) {
        setMark(field, 5);
        *field->ext -= 1;
        if (*field->ext == 0 && field->link) {
            // The list falls back to single choice, this cell selected.
            DRWFIELD(activeWindow, field);
            *field->link = QFLDNUM(field);
        }
    } else if (core_ischoice(kind)) {
        if (field->link && *field->link == QFLDNUM(field))
            *field->link = 0;
    }
    redrawField = 1;
    core_trace(2, RN_FLDDESEL, nullptr);
    return 1;
}
