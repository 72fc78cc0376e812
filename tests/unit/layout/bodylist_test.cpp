// The list of a body layout: the separator and the scrolling test, the
// scroll position and selection kept across layouts, the scroll bar and
// position lines, headings, the "More:" line, and the MFI placement.
#include "tests/unit/layout/layfix.h"

namespace {

std::string list(int n, bool push = false) {
    std::string s = ":SCRLSELFLD 10\n";
    for (int i = 0; i < n; i++)
        s += ":SCHOICE Item " + std::to_string(i + 1) + "\n";
    if (push)
        s += ":BCHOICE Push\n";
    return s + ":ENDSELFLD\n";
}

// The layout arrays of the body, newest first.
ARR *listArray(WINDOW *w) {
    return w->viewports->arrays;
}

// The display cells of that array, in the body's order.
std::vector<FLD *> listCells(WINDOW *w) {
    std::vector<FLD *> cells;
    for (FLD *f = w->viewports->fields; f; f = f->next)
        if (f->aux == listArray(w) && f->type == 0)
            cells.push_back(f);
    return cells;
}

struct SepCase {
    const char *what;
    int total;
    bool separator;
    s16 firstRow, visible, extra;
};

// 16 rows, no keys: 13 free; the title takes rows 2 and 3, 11 are left.
// The separator test counts those 11 rows; the separator and the row above
// it then take two of them.
const SepCase separators[] = {
    {"a list as long as the free rows: separator, two rows scroll", 11, true, 6, 9, 2},
    {"longer: separator and scrolling", 20, true, 6, 9, 11},
    {"two rows shorter than the free rows: no separator, no scrolling", 9, false, 4, 9,
     0},
    {"shorter still", 3, false, 4, 3, 0},
};

TEST(BodyList, SeparatorAndScrolling) {
    for (const SepCase &c : separators) {
        SCOPED_TRACE(c.what);
        WINDOW *w = rz_lay(":PANELTITLE Title\n" + list(c.total) + NOKEYS, 16, 50);
        FLD *sep = rz_one(w, 20);
        if (c.separator) {
            ASSERT_NE(sep, nullptr);
            EXPECT_EQ(sep->row, 5);
            EXPECT_EQ(sep->col, 1);
            EXPECT_EQ(sep->width, 48);
        } else {
            EXPECT_EQ(sep, nullptr);
        }
        ARR *ar = listArray(w);
        ASSERT_NE(ar, nullptr);
        EXPECT_EQ(ar->rows, c.visible);
        EXPECT_EQ(ar->extraRows, c.extra);
        std::vector<FLD *> cells = listCells(w);
        ASSERT_EQ((s16)cells.size(), c.visible);
        EXPECT_EQ(cells[0]->row, c.firstRow);
        EXPECT_EQ(cells[0]->col, 2);
        EXPECT_EQ(rz_one(w, 46) != nullptr, c.extra > 0);  // up arrow
        EXPECT_EQ(rz_one(w, 48) != nullptr, c.extra > 0);  // down arrow
        if (c.extra > 0) {
            FLD *shaft = rz_one(w, 47);
            ASSERT_NE(shaft, nullptr);
            EXPECT_EQ(shaft->col, 47);
            EXPECT_EQ(shaft->row, c.firstRow + 2);
            EXPECT_EQ(shaft->height, c.visible - 4);
            EXPECT_EQ(rz_one(w, 53)->row, c.firstRow + 1);
            EXPECT_EQ(rz_one(w, 54)->row, c.firstRow + c.visible - 2);
            EXPECT_EQ(rz_one(w, 48)->row, c.firstRow + c.visible - 1);
        }
    }
}

TEST(BodyList, ScrollAndSelectionKeptAcrossLayouts) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n" + list(20, true) + NOKEYS, 16, 50);
    ARR *ar = listArray(w);
    ASSERT_EQ(ar->rows, 9);
    std::vector<FLD *> cells = listCells(w);
    ASSERT_FALSE(cells.empty());
    for (int i = 0; i < 5; i++)
        DOSCROLL('d', cells.front());
    ar->selWord = 3;
    SIZEXIT();
    ar = listArray(w);
    EXPECT_EQ(ar->topRow, 5);
    EXPECT_EQ(ar->topOffset, 5 * ar->stride + 1);
    EXPECT_EQ(ar->selWord, 3);
    EXPECT_EQ(w->viewports->arrays->next, nullptr); // the old one is gone

    // Taller: 18 rows visible of 21; top row 5 would leave rows empty.
    w->height = 25;
    SIZEXIT();
    ar = listArray(w);
    EXPECT_EQ(ar->rows, 18);
    EXPECT_EQ(ar->topRow, 3);
    EXPECT_EQ(ar->topOffset, 3 * ar->stride + 1);
}

TEST(BodyList, PositionLinesAndHeadings) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n:INSTRUCT Pick.\n:HEADING Name\n:ROWSLI Rows\n"
                       ":COLSLI Cols\n" +
                           list(30) + NOKEYS,
                       20, 50);
    FLD *heading = rz_one(w, 25);
    FLD *rows = rz_one(w, 42), *cols = rz_one(w, 43);
    ASSERT_TRUE(heading && rows && cols);
    // Title row 3; instruction after a blank row at 5; headings: the
    // last-text row 6 and one more skipped for the two indicators.
    EXPECT_EQ(rows->row, 6);
    EXPECT_EQ(cols->row, 7);
    EXPECT_EQ(heading->row, 8);
    EXPECT_EQ(heading->col, 4);
    EXPECT_EQ(rows->col, 1);
    EXPECT_EQ(rows->width, 47);
    EXPECT_STREQ(rows->text, "Rows");
    EXPECT_EQ(rows->aux, listArray(w));
    std::vector<FLD *> cells = listCells(w);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front()->row, 9);
    EXPECT_EQ(cells.front()->col, 6); // 2 + 2 with instructions + 2 with headings
}

TEST(BodyList, MoreLineWithModeFlag8) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n" + list(20) + NOKEYS, 16, 50, MF_CHARMARKS);
    EXPECT_EQ(rz_one(w, 47), nullptr); // no scroll bar
    FLD *more = rz_one(w, 12);
    ASSERT_NE(more, nullptr);
    EXPECT_STREQ(more->text, "More:");
    EXPECT_EQ(more->row, 4);
    EXPECT_EQ(more->col, 34);
    const s16 kinds[] = {35, 32, 33, 34}, cols[] = {40, 42, 44, 46};
    for (int i = 0; i < 4; i++) {
        FLD *f = rz_one(w, kinds[i]);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->col, cols[i]);
        EXPECT_EQ(f->row, 4);
        EXPECT_EQ(f->aux, listArray(w));
    }
}

TEST(BodyList, MfiListWithSeparatorsAndMoreLine) {
    // Full-screen MFI window: a separator above the list (its last-text row
    // takes the "More:" line) and, with a function-key area, one on the
    // body's last row, taken from the list.
    WINDOW *w = rz_lay(list(40) + ":ENDPANEL\n", 27, 82, MF_MFI, -2, -1);
    rz_expectInside(w);
    VPB *body = w->viewports;
    ARR *ar = listArray(w);
    ASSERT_NE(ar, nullptr);
    FLD *more = rz_one(w, 12);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->row, body->row);
    FLD *top = rz_one(w, 20), *bottom = rz_one(w, 20, 1);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->row, body->row + 1);
    EXPECT_EQ(bottom->row, body->row + body->height - 1);
    EXPECT_EQ(ar->rows, body->height - 3);
    EXPECT_EQ(ar->rows + ar->extraRows, 40);
    EXPECT_TRUE(rz_vp(w, VK_KEYS)->vpFlags & VF_BODYSCROLLS);
    // The selection entry of the list is anchored on its first cell.
    FLD *entry = nullptr;
    for (FLD *f = w->dmfStack->fields; f; f = f->next)
        if (f->fieldNo == FN_SELENTRY)
            entry = f;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->aux, ar);
    EXPECT_EQ(entry->row, body->row + 2);
    // The list fills the body, yet its entry is placed over its first cell.
    FLD *shown = FINDFLD(w, FN_SELENTRY);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->row, entry->row);
    EXPECT_EQ(shown->col, entry->col);

    // Without a last-text row the list moves down a row for the "More:"
    // line yet keeps its rows: it must still end inside the body.
    w = rz_lay(":ROWSLI Rows\n:COLSLI Cols\n" + list(22) + ":ENDPANEL\n", 27, 82, MF_MFI,
               -2, -1);
    rz_expectInside(w);
    body = w->viewports;
    ar = listArray(w);
    ASSERT_NE(ar, nullptr);
    std::vector<FLD *> cells = listCells(w);
    ASSERT_FALSE(cells.empty());
    EXPECT_LT(cells.back()->row, body->row + body->height - 1); // above the separator
    EXPECT_EQ(rz_one(w, 20)->row, body->row + body->height - 1);
}

TEST(BodyList, FieldsFollowTheList) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n" + list(3) + ":SCHOICE 40 After\n" + NOKEYS,
                       16, 50);
    std::vector<FLD *> cells = listCells(w);
    FLD *after = FINDFLD(w, 40);
    ASSERT_TRUE(!cells.empty() && after);
    EXPECT_GT(after->row, cells.back()->row); // below the list, never over it
}

TEST(BodyList, LastFieldClampedToTheVisibleCells) {
    WINDOW *w = rz_lay(":PANELTITLE Title\n" + list(20) + ":SCHOICE 40 After\n" + NOKEYS,
                       18, 50);
    ARR *ar = listArray(w);
    w->lastField = (s16)(10 + ar->rows + 3);
    w->height = 14;
    SIZEXIT();
    ar = listArray(w);
    EXPECT_EQ(w->lastField, 10 + ar->rows - 1);
    w->lastField = 40; // not a cell of the list: left alone
    SIZEXIT();
    EXPECT_EQ(w->lastField, 40);
}

} // namespace
