// SIZESSHT: lays out the spreadsheet viewport: the "Cell Contents .." line
// with the current cell's text, the column letters, the row numbers, the
// grid of cells and its scroll bars ("More:" indicators when marks are characters).
#include "core/fatal.h"
#include "core/modes.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "sheet/sheet.h"

static const char CONTENTS[] = "Cell Contents ..";
static const char ROWHEAD[] = "Row";

// Scrolls a new array of the layout to (top, left), within its range.
static void scrollTo(ARR *a, s16 top, s16 left) {
    if (a == nullptr)
        return;
    a->topRow = top < 0 ? 0 : top > a->extraRows ? a->extraRows : top;
    a->leftCol = left < 0 ? 0 : left > a->extraCols ? a->extraCols : left;
    core_settop(a);
}

static FLD *sheetField(DMF *dmf) {
    for (FLD *f = dmf != nullptr ? dmf->fields : nullptr; f != nullptr; f = f->next)
        if (f->type == FK_SHEETCELL)
            return f;
    return nullptr;
}

s16 SIZESSHT(WINDOW *window, VPB *viewport, s16 row, s16 rows) {
    core_trace(1, RN_SIZESSHT, nullptr);
    const s16 W = (s16)(window->width - 2);
    const s16 offered = rows > 0 ? rows : 0;
    VPB *body = window->viewports;
    if (body == nullptr || body->defHeight < rows)
        core_fatal(RN_SIZESSHT, ER_NOMEM, body ? (u16)body->defHeight : 0, (u16)rows,
                   "prvvptr nrows");

    const s16 n = (s16)((W - 5) / 10); // visible columns
    if (rows < 3 || n < 1 || n > SS_COLS) {
        // No room for a grid row: nothing is shown, and the body keeps
        // what it has.
        viewport->defRow = viewport->row = row;
        viewport->defHeight = viewport->height = 0;
        viewport->defCol = viewport->col = 1;
        viewport->defWidth = viewport->width = W;
        core_trace(2, RN_SIZESSHT, nullptr);
        return offered;
    }
    body->defHeight = (s16)(body->defHeight - (rows - 2));
    body->height = (s16)(body->height - (rows - 2));
    viewport->defRow = viewport->row = (s16)(row + 2);
    viewport->defHeight = viewport->height = (s16)(rows - 2);
    viewport->defCol = viewport->col = 1;
    viewport->defWidth = viewport->width = W;

    FLD *sheet = sheetField(window->dmfStack);
    if (sheet == nullptr) {
        core_trace(2, RN_SIZESSHT, nullptr);
        return 0;
    }
    const bool charMarks = (modeFlags & MF_CHARMARKS) != 0;

    // The contents line. With character marks the "More:" indicators stand on
    // it from column W - 12 on: the field and its closing mark end before
    // them, and the prompt comes only where it leaves the field 6 columns.
    const s16 contentsRow = row;
    auto room = [&](s16 from) {
        s16 r = (s16)(charMarks ? W - 13 - from : W - from);
        return r > SS_TEXT ? (s16)SS_TEXT : r;
    };
    s16 start = 2;
    if (charMarks ? room(20) >= 6 : W > 25) {
        pn_text(body, row, 2, 16, FK_PROMPT, CONTENTS);
        start = 20;
    }
    s16 width = room(start);
    FLD *contents = pn_field(body, sheet->text, row, start, 1, width, FK_SHEETCELL, sheet->link, 0,
                             sheet->fieldNo, sheet->rightNo, sheet->leftNo,
                             sheet->upNo, sheet->downNo, sheet->help);
    row++;
    rows--;

    // Where the grid stood before this layout (SIZEXIT keeps it in the
    // section's array): a new layout shows the same cells.
    s16 keepTop = 0, keepLeft = 0;
    if (sheet->aux != nullptr) {
        keepTop = sheet->aux->topRow;
        keepLeft = sheet->aux->leftCol;
    }

    // The column letters.
    pn_text(body, row, 1, 4, FK_HEADING, ROWHEAD);
    if (colLabels != nullptr)
        scrollTo(pn_array(body, colLabels, row, 5, 10, 11, 1, n, 0, (s16)(SS_COLS - n),
                          nullptr, 0, 0, nullptr, 1, 0, 0),
                 0, keepLeft);
    row++;
    rows--;

    // The grid: 98 data rows in all, the last row of the area holding the
    // horizontal scroll bar unless character marks show "More:" indicators.
    s16 visible = charMarks ? rows : (s16)(rows - 1);
    s16 extra = (s16)(98 - visible);
    ARR *grid = pn_array(viewport, sheet->text, row, 5, 10, SS_CELL, visible, n, extra,
                         (s16)(SS_COLS - n), sheet->link, FF_SPREAD,
                         (s16)(sheet->fieldNo + 1), sheet->help, 1, 2, 0);
    scrollTo(grid, keepTop, keepLeft);
    if (grid != nullptr) {
        if (charMarks) {
            pn_loc(body, contentsRow, (s16)(W - 6), 10, FK_MOREUP, grid);
            pn_loc(body, contentsRow, (s16)(W - 3), 10, FK_MOREDOWN, grid);
            pn_loc(body, contentsRow, (s16)(W - 9), 10, FK_MORERIGHT, grid);
            pn_loc(body, contentsRow, (s16)(W - 12), 10, FK_MORELEFT, grid);
        } else {
            const s16 last = (s16)(row + rows - 1);
            // Arrows on the first and last grid row, the shaft between them:
            // no part may lie under another, or the one drawn on top would
            // not be the one a press acts on.
            if (visible > 0)
                pn_loc(viewport, row, (s16)(W - 1), 10, FK_UPARROW, grid);
            if (visible > 2)
                pn_vsbar(viewport, (s16)(row + 1), (s16)(W - 1), 10, (s16)(visible - 2),
                         grid);
            if (visible > 1)
                pn_loc(viewport, (s16)(row + visible - 1), (s16)(W - 1), 10, FK_DOWNARROW, grid);
            // The arrows are as wide as their glyph pairs and the shaft
            // runs between them, so that each takes the presses on its own
            // cells.
            pn_loc(viewport, last, 5, 2, FK_LEFTARROW, grid);
            pn_hsbar(viewport, last, 7, 10, (s16)(W - 10), grid);
            pn_loc(viewport, last, (s16)(W - 3), 2, FK_RIGHTARROW, grid);
        }
        if (contents != nullptr)
            contents->aux = grid;
    }
    // One row number for each grid row, in both forms of the grid.
    if (rowLabels != nullptr)
        scrollTo(pn_array(viewport, rowLabels, row, 1, 3, 4, visible, 1, extra, 0,
                          nullptr, 0, 0, nullptr, 0, 2, 0),
                 keepTop, 0);
    core_trace(2, RN_SIZESSHT, nullptr);
    return offered;
}
