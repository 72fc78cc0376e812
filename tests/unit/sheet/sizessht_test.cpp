// SIZESSHT: the contents line at the widths where its prompt comes and
// goes, the visible columns, the grid's rows and scroll bars with and
// without character marks, small offers, and what the layout shows.
#include "dialog/dmcycle.h"
#include "tests/unit/layout/layfix.h"

namespace {

// A panel with only a spreadsheet and no function-key area: the body
// skips one row, the sheet is offered the rest from row 3.
const char *const SHEET = ":SPREADSHEET 1\n";

FLD *contents(WINDOW *w) {
    for (FLD *f = w->viewports->fields; f; f = f->next)
        if (f->type == 68)
            return f;
    return nullptr;
}

ARR *grid(WINDOW *w) {
    for (ARR *a = rz_vp(w, VK_SHEET)->arrays; a; a = a->next)
        if (a->stride == SS_CELL && a->colGroup == 1)
            return a;
    return nullptr;
}

struct Width {
    const char *what;
    u16 mode;
    s16 W;
    bool prompt;
    s16 col, width, visible;
};

const Width widths[] = {
    {"W 25: no prompt", 0, 25, false, 2, 18, 2},
    {"W 26: the prompt fits", 0, 26, true, 20, 6, 2},
    {"W 55: five columns", 0, 55, true, 20, 18, 5},
    // With character marks the field and its closing mark end before the
    // "More:" indicators, which take the columns from W - 12 on.
    {"character marks, W 25", MF_CHARMARKS, 25, false, 2, 10, 2},
    {"character marks, W 38: no room for the prompt", MF_CHARMARKS, 38, false, 2, 18, 3},
    {"character marks, W 39: the prompt and 6 columns", MF_CHARMARKS, 39, true, 20, 6, 3},
    {"character marks, W 55", MF_CHARMARKS, 55, true, 20, 18, 5},
};

TEST(Sizessht, ContentsLineAndColumns) {
    for (const Width &c : widths) {
        SCOPED_TRACE(c.what);
        WINDOW *w = rz_lay(SHEET, 16, (s16)(c.W + 2), c.mode);
        rz_expectInside(w);
        FLD *prompt = rz_one(w, 26);
        if (c.prompt) {
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->col, 2);
            EXPECT_EQ(prompt->width, 16);
            EXPECT_STREQ(prompt->text, "Cell Contents ..");
        } else {
            EXPECT_EQ(prompt, nullptr);
        }
        FLD *field = contents(w);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->row, 3);
        EXPECT_EQ(field->col, c.col);
        EXPECT_EQ(field->width, c.width);
        EXPECT_EQ(field->flags, 0);
        ARR *g = grid(w);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(field->aux, g);
        EXPECT_EQ(g->cols, c.visible);
        EXPECT_EQ(g->extraCols, 26 - c.visible);
        EXPECT_EQ(QFLDTYPE(field), 0);
        if (c.mode & MF_CHARMARKS) {
            for (s16 k : {32, 33, 34, 35}) {
                FLD *ind = rz_one(w, k);
                ASSERT_NE(ind, nullptr);
                EXPECT_GT(ind->col, field->col + field->width) << "kind " << k;
            }
        }
    }
}

// Each scroll-bar part of the grid is the one a press on its cells finds:
// no part lies under another.
void expectPartsHit(WINDOW *w) {
    currentWindow = w;
    for (FLD *f = rz_vp(w, VK_SHEET)->fields; f; f = f->next) {
        if (f->type < 46 || f->type > 56)
            continue;
        for (s16 r = f->row; r < f->row + f->height; r++)
            EXPECT_EQ(QFIELD(r, f->col), f) << "part " << f->type << " row " << r;
    }
}

TEST(Sizessht, GridRowsAndScrollBars) {
    WINDOW *w = rz_lay(SHEET, 16, 57);
    VPB *body = w->viewports, *sheet = rz_vp(w, VK_SHEET);
    // 12 rows offered from row 3: contents, letters, 9 grid rows, the bar.
    EXPECT_EQ(sheet->row, 5);
    EXPECT_EQ(sheet->height, 10);
    EXPECT_EQ(body->row + body->height, 5);
    ARR *g = grid(w);
    EXPECT_EQ(g->rows, 9);
    EXPECT_EQ(g->rows + g->extraRows, 98);
    EXPECT_EQ(rz_one(w, 46)->row, 5);
    EXPECT_EQ(rz_one(w, 46)->col, 54);
    EXPECT_EQ(rz_one(w, 47)->row, 6);
    EXPECT_EQ(rz_one(w, 47)->height, 7);
    EXPECT_EQ(rz_one(w, 48)->row, 13);
    expectPartsHit(w);
    FLD *h = rz_one(w, 50);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->row, 14);
    EXPECT_EQ(h->col, 7);
    EXPECT_EQ(h->width, 45);
    EXPECT_EQ(rz_one(w, 49)->col, 5);
    EXPECT_EQ(rz_one(w, 51)->col, 52);
    // The grid cells: numbered from the field number + 1, row by row over
    // all 26 columns.
    FLD *a1 = nullptr, *a2 = nullptr;
    for (FLD *f = sheet->fields; f; f = f->next)
        if (f->aux == g) {
            if (f->row == 5 && f->col == 5)
                a1 = f;
            if (f->row == 6 && f->col == 5)
                a2 = f;
        }
    ASSERT_TRUE(a1 && a2);
    EXPECT_EQ(a1->fieldNo, 2);
    EXPECT_EQ(a2->fieldNo, 2 + 26);
    EXPECT_EQ(a1->flags, FF_SPREAD);
    EXPECT_EQ(QFLDTYPE(a1), 68);

    WINRDRAW();
    EXPECT_EQ(rz_cells(w, 4, 1, 25), "Row     A         B      ");
    EXPECT_EQ(rz_cells(w, 5, 1, 14), " 1   0.00     ");
    EXPECT_EQ(rz_cells(w, 13, 1, 3), " 9 ");

    // With character marks the last row is a grid row and "More:" indicators
    // stand on the contents line.
    w = rz_lay(SHEET, 16, 57, MF_CHARMARKS);
    g = grid(w);
    EXPECT_EQ(g->rows, 10);
    EXPECT_EQ(g->rows + g->extraRows, 98);
    // ... and every grid row has its row number.
    ARR *labels = nullptr;
    for (ARR *a = rz_vp(w, VK_SHEET)->arrays; a; a = a->next)
        if (a->stride == 4)
            labels = a;
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels->rows, g->rows);
    EXPECT_EQ(labels->rows + labels->extraRows, 98);
    EXPECT_EQ(rz_one(w, 47), nullptr);
    const s16 kinds[] = {32, 33, 34, 35}, cols[] = {49, 52, 46, 43};
    for (int i = 0; i < 4; i++) {
        FLD *f = rz_one(w, kinds[i]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->row, 3);
        EXPECT_EQ(f->col, cols[i]);
        EXPECT_EQ(f->width, 10);
    }
}

// A new layout (F13, a resize) shows the cells the grid showed before,
// with the row numbers and column letters that go with them.
TEST(Sizessht, ANewLayoutKeepsTheGridWhereItWas) {
    WINDOW *w = rz_lay(SHEET, 16, 57);
    currentWindow = activeWindow = w;
    ARR *g = grid(w);
    FLD *cell = nullptr;
    for (FLD *f = rz_vp(w, VK_SHEET)->fields; f && !cell; f = f->next)
        if (f->aux == g)
            cell = f;
    ASSERT_NE(cell, nullptr);
    g->topRow = 20;
    g->leftCol = 3;
    DOSCROLL('n', cell);
    dm_groups(g);
    SIZEXIT();
    g = grid(w);
    EXPECT_EQ(g->topRow, 20);
    EXPECT_EQ(g->leftCol, 3);
    EXPECT_EQ(g->topOffset, (26 * 20 + 3) * SS_CELL + 1);
    for (ARR *a = rz_vp(w, VK_SHEET)->arrays; a; a = a->next) {
        if (a->stride == 4) {
            EXPECT_EQ(a->topRow, 20); // the row numbers
        }
    }
    WINRDRAW();
    EXPECT_EQ(rz_cells(w, 5, 1, 3), "21 ");
    EXPECT_EQ(rz_cells(w, 4, 5, 10), "    D     ");
    // A smaller window cannot scroll as far: the grid stops at its end.
    w->height = 8;
    SIZEXIT();
    g = grid(w);
    EXPECT_EQ(g->topRow, g->extraRows < 20 ? g->extraRows : 20);
}

TEST(Sizessht, SmallOffers) {
    // 3 rows: the grid has no cell rows, only the horizontal bar.
    WINDOW *w = rz_lay(SHEET, 7, 57);
    rz_expectInside(w);
    ARR *g = grid(w);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->rows, 0);
    EXPECT_NE(rz_one(w, 50), nullptr);
    EXPECT_EQ(rz_one(w, 46), nullptr);
    WINRDRAW();
    // Fewer rows: nothing, and the body keeps its rows.
    for (s16 h = 3; h <= 6; h++) {
        w = rz_lay(SHEET, h, 57);
        rz_expectInside(w);
        EXPECT_EQ(contents(w), nullptr);
        EXPECT_EQ(rz_vp(w, VK_SHEET)->height, 0);
        WINRDRAW();
    }
}

TEST(Sizessht, EverySizeKeepsFieldsInside) {
    for (u16 mode : {(u16)0, (u16)MF_CHARMARKS, (u16)MF_MFI}) {
        WINDOW *w = rz_lay(":PANELTITLE Sheet\n:SPREADSHEET 1\n:ENDPANEL\n", 16, 50, mode);
        for (s16 h = 3; h <= 27; h++) {
            for (s16 wd = 4; wd <= 82; wd += 7) {
                SCOPED_TRACE(std::to_string(h) + "x" + std::to_string(wd));
                w->height = h;
                w->width = wd;
                SIZEXIT();
                rz_expectInside(w);
                WINRDRAW();
                if (HasFailure())
                    return;
            }
        }
    }
}

} // namespace
