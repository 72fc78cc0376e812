// Guarded placement of display fields. The constructors end the program
// when no viewport holds a field's cell, which is right for internal faults
// but must never follow from what a panel holds: the layouts ask here
// first, and a field whose cell lies outside its viewport is not made.
#include "core/queries.h"
#include "core/windows.h"
#include "panel/construct.h"

u16 pn_flags(u16 flags) {
    return (u16)(flags & ~FF_OWNTEXT);
}

bool pn_inside(VPB *vp, s16 row, s16 col) {
    if (vp == nullptr)
        return false;
    if (row < vp->row || row >= vp->row + vp->height || col < vp->col ||
        col >= vp->col + vp->width)
        return false;
    return QVIEWPRT(currentWindow, row, col) == vp;
}

FLD *pn_field(VPB *vp, char *text, s16 row, s16 col, s16 height, s16 width,
              s16 type, s16 *link, u16 flags, s16 fieldNo, s16 rightNo,
              s16 leftNo, s16 upNo, s16 downNo, char *help) {
    if (width <= 0 || height <= 0 || !pn_inside(vp, row, col))
        return nullptr;
    return MKFIELD(text, row, col, height, width, type, link, pn_flags(flags),
                   fieldNo, rightNo, leftNo, upNo, downNo, help);
}

FLD *pn_text(VPB *vp, s16 row, s16 col, s16 width, s16 type, const char *text) {
    if (width <= 0 || !pn_inside(vp, row, col))
        return nullptr;
    // Display fields only read their text.
    return MKTEXTFD(row, col, width, type, const_cast<char *>(text));
}

FLD *pn_loc(VPB *vp, s16 row, s16 col, s16 width, s16 type, ARR *aux) {
    if (width <= 0 || !pn_inside(vp, row, col))
        return nullptr;
    return MKLOCFLD(row, col, width, type, aux);
}

FLD *pn_vsbar(VPB *vp, s16 row, s16 col, s16 width, s16 height, ARR *aux) {
    if (width <= 0 || height <= 0 || !pn_inside(vp, row, col) ||
        !pn_inside(vp, (s16)(row + height - 1), col))
        return nullptr;
    return MKVSBAR(row, col, width, height, aux);
}

FLD *pn_hsbar(VPB *vp, s16 row, s16 col, s16 cellWidth, s16 width, ARR *aux) {
    if (width <= 0 || !pn_inside(vp, row, col))
        return nullptr;
    return MKHSBAR(row, col, cellWidth, width, aux);
}

ARR *pn_array(VPB *vp, char *data, s16 row, s16 col, s16 cellWidth, s16 stride,
              s16 rows, s16 cols, s16 extraRows, s16 extraCols, s16 *link,
              u16 flags, s16 firstNo, char *help, s16 colGroup, s16 rowGroup,
              s16 selection) {
    if (rows < 0 || cols < 0 || cellWidth <= 0 || !pn_inside(vp, row, col))
        return nullptr;
    if (rows > 0 && cols > 0) {
        s16 lastRow = (s16)(row + rows - 1);
        s16 lastCol = (s16)(col + cellWidth * (cols - 1));
        if (!pn_inside(vp, lastRow, col) || !pn_inside(vp, row, lastCol) ||
            !pn_inside(vp, lastRow, lastCol))
            return nullptr;
    }
    return MKARRAY(data, row, col, cellWidth, stride, rows, cols, extraRows,
                   extraCols, link, pn_flags(flags), firstNo, help, colGroup,
                   rowGroup, selection, 0, 0);
}
