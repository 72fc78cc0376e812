// GETNXTF: neighbours by number, the fall-back to a pull-down's owner, the
// array edge that scrolls, scroll groups, and the fatal errors.
#include "tests/unit/dialog/fixture.h"

using Neighbour = DialogWorld;
using NeighbourDeath = DialogWorld;

TEST_F(NeighbourDeath, BrokenCallsEndTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FLD *f = field(3, 2, 4, 4, " A ", nullptr, 7);
    RZ_EXPECT_FATAL(GETNXTF('d', nullptr), "Error 25 1 0 0 ");
    RZ_EXPECT_FATAL(GETNXTF('x', f), "Error 25 2 120 0 DIR");
    RZ_EXPECT_FATAL(GETNXTF('D', f), "Error 25 2 68 0 DIR");
}

// Field numbers above 32767 wrap to negative 16-bit numbers: on a field
// that is not an array cell such a neighbour is that field, not an edge.
TEST_F(Neighbour, ANegativeNumberOffAnArrayIsAFieldNumber) {
    FLD *f = field(3, 2, 4, 4, " A ", nullptr, 7);
    FLD *big = field(4, 2, 4, 4, " B ", nullptr, (s16)40000);
    f->downNo = (s16)40000;
    EXPECT_EQ(GETNXTF('d', f), big);
    f->downNo = NB_EDGE;  // a number nobody carries
    EXPECT_EQ(GETNXTF('d', f), nullptr);
}

TEST_F(Neighbour, FollowsTheNumberOfEachDirection) {
    FLD *centre = field(5, 10, 4, 4, " C ", nullptr, 1);
    FLD *up = field(4, 10, 4, 4, " U ", nullptr, 2);
    FLD *down = field(6, 10, 4, 4, " D ", nullptr, 3);
    FLD *left = field(5, 5, 4, 4, " L ", nullptr, 4);
    FLD *right = field(5, 15, 4, 4, " R ", nullptr, 5);
    centre->upNo = 2, centre->downNo = 3, centre->leftNo = 4, centre->rightNo = 5;
    EXPECT_EQ(GETNXTF('u', centre), up);
    EXPECT_EQ(GETNXTF('d', centre), down);
    EXPECT_EQ(GETNXTF('l', centre), left);
    EXPECT_EQ(GETNXTF('r', centre), right);
    centre->rightNo = 0;           // none
    EXPECT_EQ(GETNXTF('r', centre), nullptr);
    centre->rightNo = 99;          // a number nobody carries
    EXPECT_EQ(GETNXTF('r', centre), nullptr);
}

TEST_F(Neighbour, UnnumberedFieldsLeadToTheNextInTheirList) {
    FLD *a = field(3, 2, 6, 23, " text ");
    FLD *b = field(4, 2, 6, 23, " more ");
    EXPECT_EQ(GETNXTF('u', a), b);
    EXPECT_EQ(GETNXTF('d', b), nullptr);
}

// A pull-down's choices lead into the action bar of the window it came
// from.
TEST_F(Neighbour, PulldownLinksReachTheOwner) {
    MKVIEWPT(2, 1, 1, 58, 0, 0, 0)->kind = VK_BAR;
    FLD *bar = field(2, 4, 6, 8, " File ", nullptr, 100);
    WINDOW *pd = svc.MKWINDOW(6, 20, nullptr, nullptr, 0x3c);
    pd->owner = win;
    activeWindow = currentWindow = pd;
    MKVIEWPT(1, 0, 4, 18, 0, 0, 0);
    FLD *choice = field(1, 3, 10, 4, " 1. Open ", nullptr, 101);
    choice->leftNo = 100;
    EXPECT_EQ(GETNXTF('l', choice), bar);
}

// At an array edge the array scrolls and the cursor stays in the same
// display field, which shows the next element; past the data, nothing.
TEST_F(Neighbour, ArrayEdgeScrolls) {
    std::vector<char> data = rz_elements(
        {{4, " A "}, {4, " B "}, {23, " - "}, {4, " D "}}, 5);
    s16 single = 0;
    ARR *a = MKARRAY(data.data(), 4, 2, 4, 5, 2, 1, 2, 0, &single, 0, 40,
                     nullptr, 0, 0, 0, 0, 0);
    FLD *bottom = cell(a, 1);
    ASSERT_EQ(bottom->downNo, NB_EDGE);
    // The text line is passed over: two rows at once, to a choice.
    EXPECT_EQ(GETNXTF('d', bottom), bottom);
    EXPECT_EQ(a->topRow, 2);
    EXPECT_EQ(a->topOffset, 2 * 5 + 1);
    EXPECT_EQ(QFLDNUM(bottom), 43);
    EXPECT_EQ(single, 43);           // a single choice under the cursor
    EXPECT_EQ(redrawFields, 1);
    EXPECT_EQ(GETNXTF('d', bottom), nullptr);
    EXPECT_EQ(a->topRow, 2);
}

// Table headings follow the body: the grid's row numbers share its top
// row, its column letters its left column.
TEST_F(Neighbour, ScrollGroupsMoveTheHeadings) {
    std::vector<char> cells(5 * 6 * 24, 0), rows(5 * 4, 0), cols(6 * 11, ' ');
    for (size_t i = 0; i < cells.size(); i += 24)
        cells[i] = 68;
    for (size_t i = 0; i < rows.size(); i += 4)
        rows[i] = 23;
    for (size_t i = 0; i < cols.size(); i += 11)
        cols[i] = 23;
    ARR *letters = MKARRAY(cols.data(), 4, 5, 10, 11, 1, 3, 0, 3, nullptr, 0, 0,
                           nullptr, 1, 0, 0, 0, 0);
    s16 word = 11;
    ARR *grid = MKARRAY(cells.data(), 5, 5, 10, 24, 3, 3, 2, 3, &word, 16, 11,
                        nullptr, 1, 2, 0, 0, 0);
    ARR *numbers = MKARRAY(rows.data(), 5, 1, 3, 4, 3, 1, 2, 0, nullptr, 0, 0,
                           nullptr, 0, 2, 0, 0, 0);
    FLD *corner = cell(grid, 8);     // bottom right visible cell
    ASSERT_EQ(corner->downNo, NB_EDGE);
    ASSERT_EQ(corner->rightNo, NB_EDGE);

    EXPECT_EQ(GETNXTF('d', corner), corner);
    EXPECT_EQ(grid->topRow, 1);
    EXPECT_EQ(numbers->topRow, 1);
    EXPECT_EQ(numbers->topOffset, 1 * 4 + 1);
    EXPECT_EQ(letters->topRow, 0);

    EXPECT_EQ(GETNXTF('r', corner), corner);
    EXPECT_EQ(grid->leftCol, 1);
    EXPECT_EQ(letters->leftCol, 1);
    EXPECT_EQ(letters->topOffset, 1 * 11 + 1);
    EXPECT_EQ(numbers->leftCol, 0);
    EXPECT_EQ(word, QFLDNUM(corner)); // the cell under the cursor is current
}
