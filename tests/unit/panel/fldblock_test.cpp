// The constructors: panels pushed on a window, logical fields, display
// fields placed in the viewport that holds their cell, viewports and
// arrays of numbered cells.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/modes.h"
#include "panel/construct.h"
#include "tests/support/world.h"

namespace {

// Calls the constructors and follows the pointers of the blocks they make. SetUp resets the world
// and makes the window w; the constructors take no window argument and work on the one made last.
// MKDMFLOW puts a panel on w->dmfStack and MKVIEWPT adds a viewport to w->viewports. Display
// fields and arrays then hang from a viewport, so a test makes the viewport first. Logical fields
// hang from the panel instead, which is where FINDDMFD finds them.
struct Build : ::testing::Test {
    WINDOW *w = nullptr;
    void SetUp() override {
        rz_world(0);
        w = rz_window(20, 60, 2, 5, "Test");
    }
    static std::vector<FLD *> list(FLD *f) {
        std::vector<FLD *> v;
        for (; f != nullptr; f = f->next)
            v.push_back(f);
        return v;
    }
};

TEST_F(Build, MkdmflowKeepsShortNamesAndTheCursorOfThePanelBelow) {
    DMF *a = MKDMFLOW("ABCDEFGH");
    ASSERT_STREQ(a->name, "ABCDEFGH");
    EXPECT_STREQ(a->eye, "DMF");
    EXPECT_EQ(a->prevFlow, nullptr);
    EXPECT_EQ(w->dmfStack, a);

    VPB *body = MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    // Field 7 starts at row 5, column 10, so the cursor put at row 5, column 12 lies on it. The
    // next MKDMFLOW then saves the field number and the offset inside the field: row 5 - 5 = 0,
    // column 12 - 10 = 2.
    MKFIELD((char *)"choice", 5, 10, 1, 6, 4, nullptr, 0, 7, 0, 0, 0, 0, nullptr);
    w->cursorRow = 5;
    w->cursorCol = 12;
    DMF *b = MKDMFLOW("ABCDEFGHI");
    EXPECT_EQ(b->name, nullptr);
    EXPECT_EQ(b->prevFlow, a);
    EXPECT_EQ(w->dmfStack, b);
    EXPECT_EQ(b->savedField, 7);
    EXPECT_EQ(b->savedRow, 0);
    EXPECT_EQ(b->savedCol, 2);
    EXPECT_EQ(b->savedViewports, body);
    // The new panel takes over the window's viewport list and leaves it empty, so display fields
    // need a new viewport after a MKDMFLOW.
    EXPECT_EQ(w->viewports, nullptr);

    // nothing under the cursor: the position itself is kept
    w->cursorRow = 9;
    w->cursorCol = 3;
    DMF *c = MKDMFLOW("C");
    EXPECT_EQ(c->savedField, 0);
    EXPECT_EQ(c->savedRow, 9);
    EXPECT_EQ(c->savedCol, 3);
    EXPECT_EQ(c->savedViewports, nullptr);
}

TEST_F(Build, LogicalFieldsAppendAndTheFirstOfANumberIsFound) {
    MKDMFLOW("P");
    FLD *a = MKDMFLD(23, "some text");
    FLD *b = MKDMFLD(3, "");
    FLD *c = MKDMFLD(4, "x");
    EXPECT_EQ(list(w->dmfStack->fields), (std::vector<FLD *>{a, b, c}));
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(a->width, 9);
    EXPECT_EQ(b->width, 0);
    EXPECT_EQ(a->height, 1);
    EXPECT_STREQ(a->eye, "FLD");
    a->fieldNo = 5;
    // a and c share number 5 on purpose: the search returns a, the one nearer the head of the
    // list.
    c->fieldNo = 5;
    EXPECT_EQ(FINDDMFD(5), a);
    EXPECT_EQ(FINDDMFD(6), nullptr);
}

TEST_F(Build, DisplayFieldsGoToTheFirstViewportHoldingTheirCell) {
    // The two overlap: one starts at row 3 with height 5, two at row 5 with height 10. Field a at
    // row 6 lies in both and goes to one, the first in the list.
    VPB *one = MKVIEWPT(3, 1, 5, 58, 0, 0, 0);
    VPB *two = MKVIEWPT(5, 1, 10, 58, VF_TWOLINES, 6, 7);
    EXPECT_EQ(w->viewports, one);
    EXPECT_EQ(one->next, two);
    EXPECT_EQ(two->prev, one);
    EXPECT_EQ(two->vpFlags, VF_TWOLINES);
    EXPECT_EQ(two->word6, 6);
    EXPECT_EQ(two->defHeight, 10);
    EXPECT_EQ(two->height, 10);
    EXPECT_EQ(two->kind, 0);

    char help[] = "HELPME";
    s16 word = 0;
    FLD *a = MKFIELD((char *)"abc", 6, 4, 1, 3, 3, &word, FF_UPPER, 9, 1, 2, 3, 4, help);
    FLD *b = MKTEXTFD(9, 2, 10, 23, (char *)"text");
    FLD *c = MKLOCFLD(4, 1, 20, 42, (ARR *)&word);
    FLD *d = MKVSBAR(10, 50, 1, 4, nullptr);
    FLD *e = MKHSBAR(12, 3, 10, 30, nullptr);
    EXPECT_EQ(list(one->fields), (std::vector<FLD *>{a, c}));
    EXPECT_EQ(list(two->fields), (std::vector<FLD *>{b, d, e}));
    EXPECT_EQ(a->link, &word);
    EXPECT_EQ(a->help, help);
    EXPECT_EQ(a->rightNo, 1);
    EXPECT_EQ(a->downNo, 4);
    EXPECT_EQ(a->flags, FF_UPPER);
    EXPECT_EQ(b->height, 1);
    EXPECT_EQ(b->width, 10);
    EXPECT_EQ(c->aux, (ARR *)&word);
    EXPECT_EQ(c->type, 42);
    EXPECT_EQ(d->type, 47);
    EXPECT_EQ(d->height, 4);
    EXPECT_EQ(e->type, 50);
    EXPECT_EQ(e->width, 30);
    EXPECT_EQ(e->height, 1);
}

TEST_F(Build, ACellOutsideEveryViewportIsAnInternalFault) {
    MKVIEWPT(3, 1, 5, 58, 0, 0, 0);
    // Row 15 is below the viewport, which starts at row 3 with height 5. EXPECT_EXIT runs the call
    // in a child process, so the exit with code 3 does not end the test run.
    EXPECT_EXIT(MKTEXTFD(15, 2, 4, 23, (char *)"x"), ::testing::ExitedWithCode(3),
                "Abnormal program termination");
}

TEST_F(Build, ArrayCellsAreNumberedOverTheWholeData) {
    MKDMFLOW("P");
    VPB *vp = MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    char data[200] = {};
    s16 word = 0;
    char help[] = "H";
    // Three rows of two cells are shown out of data with 5 more rows and 1 more column, so a data
    // row is 3 cells wide.
    ARR *a = MKARRAY(data, 4, 2, 10, 8, 3, 2, 5, 1, &word, FF_ENTERSEL, 10, help, 1, 2,
                     0, 5, 0);
    EXPECT_EQ(vp->arrays, a);
    EXPECT_STREQ(a->eye, "ARR");
    EXPECT_EQ(a->topOffset, 1);
    EXPECT_EQ(a->extraRows, 5);
    EXPECT_EQ(a->colGroup, 1);
    EXPECT_EQ(a->rowGroup, 2);
    std::vector<FLD *> cells = list(vp->fields);
    ASSERT_EQ(cells.size(), 6u);
    const s16 numbers[] = {10, 11, 13, 14, 16, 17};
    // Index of each shown cell in the data, row * 3 + column: the second row starts at 3 and not
    // 2, which gives number 10 + 3 = 13 and text at data + 24.
    const int k[] = {0, 1, 3, 4, 6, 7};
    for (int i = 0; i < 6; i++) {
        FLD *f = cells[i];
        EXPECT_EQ(f->fieldNo, numbers[i]);
        EXPECT_EQ(f->text, data + 8 * k[i]);
        EXPECT_EQ(f->row, 4 + i / 2);
        EXPECT_EQ(f->col, 2 + 10 * (i % 2));
        EXPECT_EQ(f->width, 10);
        EXPECT_EQ(f->type, 0);
        EXPECT_EQ(f->aux, a);
        EXPECT_EQ(f->link, &word);
        EXPECT_EQ(f->help, help);
        EXPECT_EQ(f->flags, FF_ENTERSEL);
        EXPECT_EQ(f->ext, nullptr);
        // The edges are those of the shown rows, although the data goes on below: 16 and 17 have
        // NB_EDGE under them.
        EXPECT_EQ(f->upNo, i < 2 ? NB_EDGE : numbers[i] - 3);
        EXPECT_EQ(f->downNo, i >= 4 ? NB_EDGE : numbers[i] + 3);
        EXPECT_EQ(f->leftNo, i % 2 == 0 ? 5 : numbers[i] - 1);
        EXPECT_EQ(f->rightNo, i % 2 == 1 ? NB_EDGE : numbers[i] + 1);
    }
    EXPECT_EQ(cells[1]->downNo, 14);

    // unnumbered cells have no neighbours; a selection word is shared
    MKARRAY(data, 10, 2, 5, 8, 1, 2, 0, 0, nullptr, 0, 0, nullptr, 0, 0, 3, 7, 8);
    std::vector<FLD *> more = list(vp->fields);
    ASSERT_EQ(more.size(), 8u);
    ARR *b = vp->arrays;
    // Arrays go in at the head of the viewport's list while their cells are appended to its
    // fields, so the new cells are at 6 and 7.
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(b->selWord, 2);
    for (int i = 6; i < 8; i++) {
        EXPECT_EQ(more[i]->fieldNo, 0);
        // The wraps 7 and 8 were passed, but with a first number of 0 they are not used.
        EXPECT_EQ(more[i]->leftNo, 0);
        EXPECT_EQ(more[i]->rightNo, 0);
        EXPECT_EQ(more[i]->upNo, 0);
        EXPECT_EQ(more[i]->ext, &b->selWord);
    }

    // without a left wrap the first column has no left neighbour; the
    // right wrap names the field reached from the last column
    MKARRAY(data, 12, 2, 5, 8, 2, 2, 0, 0, nullptr, 0, 50, nullptr, 0, 0, 0, 0, 3);
    std::vector<FLD *> wrap = list(vp->fields);
    ASSERT_EQ(wrap.size(), 12u);
    const s16 left[] = {NB_EDGE, 50, NB_EDGE, 52};
    const s16 right[] = {51, 3, 53, 3};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(wrap[8 + i]->fieldNo, 50 + i) << i;
        EXPECT_EQ(wrap[8 + i]->leftNo, left[i]) << i;
        EXPECT_EQ(wrap[8 + i]->rightNo, right[i]) << i;
    }
}

TEST_F(Build, MfiListsGetOneSelectionEntryField) {
    rz_world(MF_MFI);
    w = rz_window(20, 60, 2, 5, "Test");
    MKDMFLOW("P");
    VPB *vp = MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    char data[12 * 10] = {};
    for (int i = 0; i < 12; i++)
        data[10 * i] = 4;
    ARR *a = MKARRAY(data, 5, 4, 9, 10, 5, 1, 7, 0, nullptr, 0, 20, nullptr, 0, 0, 0, 0, 0);
    EXPECT_TRUE(vp->fields->flags & FF_GROUPHEAD);
    EXPECT_FALSE(vp->fields->next->flags & FF_GROUPHEAD);
    FLD *e = FINDDMFD(FN_SELENTRY);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, 3);
    // 5 shown and 7 further rows make 12, a number of two digits: two blanks, and a width one
    // larger.
    EXPECT_STREQ(e->text, "  ");
    EXPECT_EQ(e->width, 3);
    EXPECT_EQ(e->row, 5);
    EXPECT_EQ(e->col, 4);
    EXPECT_EQ(e->aux, a);

    MKARRAY(data, 12, 4, 9, 10, 2, 1, 0, 0, nullptr, 0, 40, nullptr, 0, 0, 0, 0, 0);
    // Counted over the whole list, since FINDDMFD returns the first match and would not reveal a
    // second entry field.
    int entries = 0;
    for (FLD *f = w->dmfStack->fields; f != nullptr; f = f->next)
        entries += f->fieldNo == FN_SELENTRY;
    EXPECT_EQ(entries, 1);

    // a short list in a fresh panel: one blank; other kinds get none
    MKDMFLOW("Q");
    MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    MKARRAY(data, 5, 4, 9, 10, 3, 1, 0, 0, nullptr, 0, 20, nullptr, 0, 0, 0, 0, 0);
    ASSERT_NE(FINDDMFD(FN_SELENTRY), nullptr);
    EXPECT_STREQ(FINDDMFD(FN_SELENTRY)->text, " ");
    EXPECT_EQ(FINDDMFD(FN_SELENTRY)->width, 2);
    MKDMFLOW("R");
    MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    data[0] = 23;
    data[20] = 23;
    // Only the first and third of the three shown records were changed; the 4 left at data[10]
    // does not bring an entry field by itself.
    MKARRAY(data, 5, 4, 9, 10, 3, 1, 0, 0, nullptr, 0, 20, nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(FINDDMFD(FN_SELENTRY), nullptr);
    EXPECT_FALSE(w->viewports->fields->flags & FF_GROUPHEAD);
}

} // namespace
