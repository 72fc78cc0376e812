// MKSPDSHT: the ":SPREADSHEET" tag, a sheet of 99 rows by 26 columns: its
// viewport, its logical field and the block of empty cells, and the row
// and column labels that every sheet shares.
#include <cstring>

#include "core/event.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "panel/construct.h"
#include "panel/panel.h"
#include "parse.h"

enum { SHEETROWS = 99, SHEETCOLS = 26, CELLSZ = 24, ROWLBL = 4, COLLBL = 11 };

static void mklabels(void) {
    if (rowLabels == nullptr) {
        rowLabels = (char *)SYSALLOC(SHEETROWS * ROWLBL);
        for (int r = 0; r < SHEETROWS; r++) {
            char *l = rowLabels + ROWLBL * r;
            int n = r + 1;
            l[0] = FK_TEXT;
            l[1] = n >= 10 ? (char)('0' + n / 10) : ' ';
            l[2] = (char)('0' + n % 10);
            l[3] = '\0';
        }
    }
    if (colLabels == nullptr) {
        // one byte more: the entries carry no NUL of their own
        colLabels = (char *)SYSALLOC(SHEETCOLS * COLLBL + 1);
        for (int c = 0; c < SHEETCOLS; c++) {
            char *l = colLabels + COLLBL * c;
            std::memset(l, ' ', COLLBL);
            l[0] = FK_TEXT;
            l[5] = (char)('A' + c);
        }
    }
}

char *MKSPDSHT(char *pos, s16 number) {
    core_trace(1, RN_MKSPDSHT, nullptr);
    VPB *vp = MKVIEWPT(4, 1, 1, (s16)(activeWindow->width - 2), 0, 0, 0);
    vp->kind = VK_SHEET;
    FLD *f = MKDMFLD(FK_SHEETCELL, "");
    pos = GETOPTS(pos, f);
    pos = pn_steplf(pos);

    char *cells = (char *)SYSALLOC(SHEETROWS * SHEETCOLS * CELLSZ);
    for (int k = 0; k < SHEETROWS * SHEETCOLS; k++) {
        cells[CELLSZ * k] = (char)FK_SHEETCELL; // 'D'
        cells[CELLSZ * k + 23] = 'W';
    }
    mklabels();

    ARR *a = pn_sectarr(cells, SHEETROWS - 1, SHEETCOLS - 1, CELLSZ);
    a->selWord = (s16)(number + 1);
    a->next = vp->arrays;
    vp->arrays = a;

    pn_setdata(f, cells);
    f->width = 10;
    f->aux = a;
    f->fieldNo = number;
    f->flags |= FF_SPREAD;
    f->link = &a->selWord;
    core_trace(2, RN_MKSPDSHT, nullptr);
    return pos;
}
