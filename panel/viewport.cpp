// Viewports and arrays: MKVIEWPT adds an area to the active window, MKARRAY
// lays a grid of cells over a data block and makes one display field per
// visible cell (with the selection entry field of a numbered list in the
// MFI presentation).
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/windows.h"
#include "panel/construct.h"

// Builds the records a window's content hangs on. MKVIEWPT appends a viewport to the active
// window; MKARRAY then looks up the viewport at its row and column in the current window and
// attaches an array record and one field for each visible cell. A viewport must therefore cover
// that position before MKARRAY runs. The cells point into the caller's data block instead of
// copying it, so the block must outlive them.
VPB *MKVIEWPT(s16 row, s16 col, s16 height, s16 width, u16 vpFlags,
              s16 word6, s16 word7) {
    WINDOW *w = activeWindow;
    if (w == nullptr)
        core_fatal(RN_MKVIEWPT, ER_NULL, (u16)row, (u16)col, "no active window");
    VPB *vp = (VPB *)SYSALLOC(sizeof(VPB));
    std::memcpy(vp->eye, "VPB", 4);
    vp->defRow = vp->row = row;
    vp->defCol = vp->col = col;
    vp->defHeight = vp->height = height;
    vp->defWidth = vp->width = width;
    vp->vpFlags = vpFlags;
    vp->word6 = word6;
    vp->word7 = word7;

    VPB **tail = &w->viewports;
    VPB *prev = nullptr;
    while (*tail != nullptr) {
        prev = *tail;
        tail = &(*tail)->next;
    }
    // next is not set here: the walk above finds the list's end only because a new block's next
    // reads as null.
    vp->prev = prev;
    *tail = vp;
    return vp;
}

ARR *MKARRAY(char *data, s16 row, s16 col, s16 cellWidth, s16 stride,
             s16 rows, s16 cols, s16 extraRows, s16 extraCols, s16 *link,
             u16 flags, s16 firstNo, char *help, s16 colGroup, s16 rowGroup,
             s16 selection, s16 leftWrap, s16 rightWrap) {
    core_trace(1, RN_MKARRAY, nullptr);
    VPB *vp = QVIEWPRT(currentWindow, row, col);
    if (vp == nullptr)
        core_fatal(RN_MKARRAY, ER_NULL, (u16)row, (u16)col, nullptr);

    ARR *a = (ARR *)SYSALLOC(sizeof(ARR));
    std::memcpy(a->eye, "ARR", 4);
    a->data = data;
    // MFIKEYS reads a cell's kind byte at topOffset - 1, so 1 stands for the first byte of the
    // cell's data.
    a->topOffset = 1;
    a->cols = cols;
    a->rows = rows;
    a->extraRows = extraRows;
    a->extraCols = extraCols;
    a->stride = stride;
    a->colGroup = colGroup;
    a->rowGroup = rowGroup;
    a->firstNo = firstNo;
    // selection counts from 1 and selWord from 0; with 0 there is no selection, and the cells get
    // no ext pointer to the shared word.
    if (selection != 0)
        a->selWord = (s16)(selection - 1);
    a->next = vp->arrays;
    vp->arrays = a;

    // Cells go in one run at the tail of the viewport's list.
    FLD *prev = nullptr;
    FLD **tail = &vp->fields;
    while (*tail != nullptr) {
        prev = *tail;
        tail = &(*tail)->next;
    }

    // Numbers run over the hidden columns too. With 3 columns, 2 extra and firstNo 10, the second
    // row starts at k = 5, number 15, and its upNo is 15 - 5 = 10.
    const s16 rowStep = (s16)(cols + extraCols);
    const s16 leftEdge = leftWrap != 0 ? leftWrap : NB_EDGE;
    const s16 rightEdge = rightWrap != 0 ? rightWrap : NB_EDGE;
    FLD *first = nullptr;
    FLD *last = nullptr;
    long k = 0;
    for (int i = 0; i < rows; i++) {
        for (int j = 0; j < cols; j++, k++) {
            FLD *f = (FLD *)SYSALLOC(sizeof(FLD));
            std::memcpy(f->eye, "FLD", 4);
            if (data != nullptr)
                f->text = data + (long)stride * k;
            f->row = (s16)(row + i);
            f->col = (s16)(col + cellWidth * j);
            f->height = 1;
            f->width = cellWidth;
            f->link = link;
            f->flags = flags;
            f->help = help;
            f->aux = a;
            // With firstNo 0 the cells stay unnumbered and get no neighbours.
            if (firstNo != 0) {
                s16 n = (s16)(firstNo + k);
                f->fieldNo = n;
                f->upNo = i == 0 ? NB_EDGE : (s16)(n - rowStep);
                // The last visible row counts as an edge even when extraRows holds more data below
                // it.
                f->downNo = i == rows - 1 ? NB_EDGE : (s16)(n + rowStep);
                f->leftNo = j == 0 ? leftEdge : (s16)(n - 1);
                f->rightNo = j == cols - 1 ? rightEdge : (s16)(n + 1);
            }
            if (selection != 0)
                f->ext = &a->selWord;
            if (first == nullptr) {
                first = f;
                // Only the first cell can carry this flag; entryAdjust searches forward from it
                // for the entry field covering the choice.
                if ((modeFlags & MF_MFI) && f->text != nullptr && f->text[0] == 4)
                    f->flags |= FF_GROUPHEAD;
            }
            last = f;
            f->prev = prev;
            *tail = f;
            tail = &f->next;
            prev = f;
        }
        // Steps over the hidden cells of this row, keeping k the cell's index in data.
        k += extraCols;
    }

    // The MFI presentation types a list choice by number into an entry
    // field of its own, one per panel.
    if ((modeFlags & MF_MFI) && last != nullptr && last->text != nullptr &&
        last->text[0] == FK_SCHOICE && FINDDMFD(FN_SELENTRY) == nullptr) {
        // Hidden rows count for the digits: 7 rows and 3 extra make 10, which needs two blanks.
        FLD *e = MKDMFLD(FK_ENTRY, rows + extraRows > 9 ? "  " : " ");
        e->fieldNo = FN_SELENTRY;
        // The extra last column is no typing room: entryAdjust gives the cursor there back to the
        // choice.
        e->width = (s16)(e->width + 1);
        e->row = first->row;
        e->col = first->col;
        e->aux = a;
    }
    core_trace(2, RN_MKARRAY, nullptr);
    return a;
}
