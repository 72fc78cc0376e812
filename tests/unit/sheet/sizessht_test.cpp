// SIZESSHT: the contents line at the widths where its prompt comes and
// goes, the visible columns, the grid's rows and scroll bars with and
// without mode flag 8, small offers, and what the layout shows.
#include "sheet/sheet.h"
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
    {"mode flag 8, W 25", MF_8, 25, false, 2, 17, 2},
    {"mode flag 8, W 31: still no prompt", MF_8, 31, false, 2, 18, 2},
    {"mode flag 8, W 32", MF_8, 32, true, 20, 6, 2},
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
    EXPECT_EQ(rz_one(w, 47)->height, 8);
    EXPECT_EQ(rz_one(w, 48)->row, 13);
    FLD *h = rz_one(w, 50);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->row, 14);
    EXPECT_EQ(h->col, 7);
    EXPECT_EQ(h->width, 46);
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
    EXPECT_EQ(rz_cells(w, 5, 1, 14), " 1   0.0      ");
    EXPECT_EQ(rz_cells(w, 13, 1, 3), " 9 ");

    // With mode flag 8 the last row is a grid row and "More:" indicators
    // stand on the contents line.
    w = rz_lay(SHEET, 16, 57, MF_8);
    g = grid(w);
    EXPECT_EQ(g->rows, 10);
    EXPECT_EQ(g->rows + g->extraRows, 98);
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
    for (u16 mode : {(u16)0, (u16)MF_8, (u16)MF_MFI}) {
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
