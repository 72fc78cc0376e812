// Constructors of panels and fields: MKDMFLOW pushes a panel (DMF) on the
// active window, MKDMFLD and FINDDMFD make and find its logical fields, and
// MKFIELD, MKTEXTFD, MKLOCFLD, MKVSBAR and MKHSBAR make the display fields
// that the layout places in the viewports of the current window.
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/queries.h"
#include "core/windows.h"
#include "panel/construct.h"

// The panel the logical-field routines work on; a window without one is an
// internal fault.
static DMF *toppanel(u16 routine) {
    if (currentWindow == nullptr || currentWindow->dmfStack == nullptr)
        core_fatal(routine, ER_NULL, 0, 0, "no current panel");
    return currentWindow->dmfStack;
}

// A new field of one row at the tail of a list of fields, logical or
// display.
static FLD *appendfld(FLD **list) {
    FLD *f = (FLD *)SYSALLOC(sizeof(FLD));
    std::memcpy(f->eye, "FLD", 4);
    f->height = 1;
    FLD *prev = nullptr;
    while (*list != nullptr) {
        prev = *list;
        list = &(*list)->next;
    }
    f->prev = prev;
    *list = f;
    return f;
}

DMF *MKDMFLOW(const char *name) {
    core_trace(1, RN_MKDMFLOW, nullptr);
    WINDOW *w = activeWindow;
    if (w == nullptr)
        core_fatal(RN_MKDMFLOW, ER_NULL, 0, 0, "no active window");

    DMF *dmf = (DMF *)SYSALLOC(sizeof(DMF));
    std::memcpy(dmf->eye, "DMF", 4);
    if (name != nullptr) {
        size_t len = std::strlen(name);
        if (len <= 8) {
            dmf->name = (char *)SYSALLOC((u16)(len + 1));
            std::memcpy(dmf->name, name, len + 1);
        }
    }

    // The cursor's field is looked up while the window still shows the
    // panel below: once its viewports are moved away nothing is under it.
    WINDOW *keep = currentWindow;
    currentWindow = w;
    FLD *under = QFIELD(w->cursorRow, w->cursorCol);
    currentWindow = keep;
    if (under != nullptr) {
        dmf->savedField = under->fieldNo;
        dmf->savedRow = (s16)(w->cursorRow - under->row);
        dmf->savedCol = (s16)(w->cursorCol - under->col);
    } else {
        dmf->savedRow = w->cursorRow;
        dmf->savedCol = w->cursorCol;
    }

    dmf->prevFlow = w->dmfStack;
    w->dmfStack = dmf;
    dmf->savedViewports = w->viewports;
    w->viewports = nullptr;
    core_trace(2, RN_MKDMFLOW, nullptr);
    return dmf;
}

FLD *MKDMFLD(s16 type, const char *text) {
    DMF *dmf = toppanel(RN_MKDMFLD);
    if (text == nullptr)
        text = "";
    size_t len = std::strlen(text);
    if (len >= 0x7FFF)
        core_fatal(RN_MKDMFLD, ER_PARMS, (u16)type, 0, "text too long");

    FLD *f = appendfld(&dmf->fields);
    f->text = (char *)SYSALLOC((u16)(len + 1));
    std::memcpy(f->text, text, len + 1);
    f->width = (s16)len;
    f->type = type;
    return f;
}

FLD *FINDDMFD(s16 number) {
    if (currentWindow == nullptr || currentWindow->dmfStack == nullptr)
        return nullptr;
    for (FLD *f = currentWindow->dmfStack->fields; f != nullptr; f = f->next)
        if (f->fieldNo == number)
            return f;
    return nullptr;
}

// A new display field at (row, col), appended to the viewport of the
// current window that holds that cell.
static FLD *mkdisplay(u16 routine, s16 row, s16 col) {
    VPB *vp = QVIEWPRT(currentWindow, row, col);
    if (vp == nullptr)
        core_fatal(routine, ER_NULL, (u16)row, (u16)col, nullptr);
    FLD *f = appendfld(&vp->fields);
    f->row = row;
    f->col = col;
    return f;
}

FLD *MKFIELD(char *text, s16 row, s16 col, s16 height, s16 width, s16 type,
             s16 *link, u16 flags, s16 fieldNo, s16 rightNo, s16 leftNo,
             s16 upNo, s16 downNo, char *help) {
    FLD *f = mkdisplay(RN_MKFIELD, row, col);
    f->text = text;
    f->height = height;
    f->width = width;
    f->type = type;
    f->link = link;
    f->flags = flags;
    f->fieldNo = fieldNo;
    f->rightNo = rightNo;
    f->leftNo = leftNo;
    f->upNo = upNo;
    f->downNo = downNo;
    f->help = help;
    return f;
}

FLD *MKTEXTFD(s16 row, s16 col, s16 width, s16 type, char *text) {
    FLD *f = mkdisplay(RN_MKTEXTFD, row, col);
    f->text = text;
    f->width = width;
    f->type = type;
    return f;
}

FLD *MKLOCFLD(s16 row, s16 col, s16 width, s16 type, ARR *aux) {
    FLD *f = mkdisplay(RN_MKLOCFLD, row, col);
    f->width = width;
    f->type = type;
    f->aux = aux;
    return f;
}

FLD *MKVSBAR(s16 row, s16 col, s16 width, s16 height, ARR *aux) {
    FLD *f = mkdisplay(RN_MKVSBAR, row, col);
    f->width = width;
    f->height = height;
    f->type = FK_VSHAFT;
    f->aux = aux;
    return f;
}

FLD *MKHSBAR(s16 row, s16 col, s16 cellWidth, s16 width, ARR *aux) {
    (void)cellWidth; // the spreadsheet passes its cell width; unused
    FLD *f = mkdisplay(RN_MKHSBAR, row, col);
    f->width = width;
    f->type = FK_HSHAFT;
    f->aux = aux;
    return f;
}
