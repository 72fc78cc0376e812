// Small helpers of action processing: the field under a window position,
// an anchor's position counted from a pop-up's owner, the blanking of the
// selection entry fields and the release of a message pop-up's text.
#include "core/event.h"
#include "core/memory.h"
#include "core/queries.h"
#include "core/windows.h"
#include "prlocal.h"

FLD *pr_fieldat(WINDOW *w, s16 row, s16 col) {
    if (w == nullptr)
        return nullptr;
    WINDOW *keep = currentWindow;
    currentWindow = w;
    FLD *f = QFIELD(row, col);
    currentWindow = keep;
    return f;
}

void pr_anchorpos(WINDOW *w, const FLD *f, WINDOW *owner, s16 *row, s16 *col) {
    s16 r = f->row, c = f->col, orow = 0, ocol = 0;
    if (w != nullptr)
        ABSCOORD(w, &r, &c);
    if (owner != nullptr)
        ABSCOORD(owner, &orow, &ocol);
    *row = (s16)(r - orow);
    *col = (s16)(c - ocol);
}

static void blankText(FLD *f) {
    // At most the text's own length: a one-blank entry keeps its NUL.
    if (f->text == nullptr)
        return;
    for (int i = 0; i < 2 && f->text[i] != '\0'; i++)
        f->text[i] = ' ';
}

void pr_blanksel(void) {
    if (activeWindow == nullptr)
        return;
    FLD *f = FINDFLD(activeWindow, FN_SELENTRY);
    if (f == nullptr)
        return;
    blankText(f);
    for (FLD *g = f->next; g != nullptr && (g->type == FK_MCHOICERUN || g->type == FK_ENTRY);
         g = g->next)
        if (g->fieldNo == FN_SELENTRY)
            blankText(g);
}

void pr_freemsgtext(WINDOW *w, s16 routine, s16 code) {
    if (w == nullptr || w->viewports == nullptr)
        return;
    FLD *first = nullptr;
    for (FLD *f = w->viewports->fields; f != nullptr; f = f->next)
        if (first == nullptr || f->row < first->row ||
            (f->row == first->row && f->col < first->col))
            first = f;
    if (first == nullptr || first->text == nullptr)
        return;
    SYSFREE(first->text, routine, code);
    // The other lines pointed into the same block.
    for (FLD *f = w->viewports->fields; f != nullptr; f = f->next)
        f->text = nullptr;
}
