// The text of input fields: plain entry texts, cells of lists and editor
// areas (shown from the array's top offset), and the spreadsheet's contents
// field, which shows the cell its selection word names.
#include "core/fldtext.h"

char *core_fldtext(FLD *field, s16 *room) {
    *room = 0;
    if (!field || !field->text)
        return nullptr;
    s32 size = (s32)field->width * (field->height > 0 ? field->height : 1) +
               (field->hiddenChars > 0 ? field->hiddenChars : 0);
    ARR *a = field->aux;
    char *base;
    if (!a) {
        // The selection entry fields are one column wider than their text:
        // the last column hands the cursor back to the choice below it.
        if (field->type == FK_ENTRY &&
            (field->fieldNo == FN_SELENTRY || field->fieldNo == FN_PULLENTRY))
            size -= 1;
        base = field->text;
    } else {
        if (a->stride <= 1 || !a->data)
            return nullptr;
        s32 cells = (s32)(a->rows + a->extraRows) * (a->cols + a->extraCols);
        s32 at;
        if (field->type == FK_SHEETCELL) {
            // Contents field: the cell that the selection word names.
            if (!field->link)
                return nullptr;
            s32 cell = (s32)*field->link - field->fieldNo - 1;
            if (cell < 0 || cell >= cells)
                return nullptr;
            at = cell * a->stride + 1;
            if (size > SS_TEXT)
                size = SS_TEXT;
            base = field->text + at;
        } else {
            base = field->text + a->topOffset;
            at = (s32)(base - a->data);
        }
        // A cell's text runs from its byte 1 to the end of its element.
        s32 inCell = at % a->stride;
        if (at < 1 || inCell == 0 || at >= cells * a->stride)
            return nullptr;
        if (size > a->stride - inCell)
            size = a->stride - inCell;
    }
    if (size <= 0)
        return nullptr;
    *room = (s16)size;
    return base;
}

char *core_fldchar(FLD *field, s16 row, s16 col, s16 *index) {
    s16 room;
    char *base = core_fldtext(field, &room);
    if (!base)
        return nullptr;
    s32 at = (s32)(row - field->row) * field->width + (col - field->col) +
             field->scrollOffset;
    if (row < field->row || row >= field->row + field->height ||
        col < field->col || col >= field->col + field->width || at < 0 ||
        at >= room)
        return nullptr;
    if (index)
        *index = (s16)at;
    return base + at;
}
