// GOTOFLD and FINDFLD: the next field that takes the cursor, the field
// itself for upper-case directions, a scrolled array, walks that find
// nothing, and the search by number.
#include "tests/unit/dialog/fixture.h"

using Goto = DialogWorld;

TEST_F(Goto, FindsFieldsByNumberInListOrder) {
    FLD *a = field(3, 2, 4, 4, " A ", nullptr, 7);
    field(4, 2, 4, 4, " B ", nullptr, 7);
    EXPECT_EQ(FINDFLD(win, 7), a);
    EXPECT_EQ(FINDFLD(win, 8), nullptr);
    EXPECT_EQ(FINDFLD(win, 0), nullptr);
    EXPECT_EQ(FINDFLD(nullptr, 7), nullptr);
}

TEST_F(Goto, UpperCaseAsksForTheFieldItself) {
    s16 word = 0;
    FLD *a = field(3, 2, 4, 4, " A ", &word, 1);
    FLD *b = field(4, 2, 4, 4, " B ", &word, 2);
    a->downNo = 2;
    targetField = nullptr;
    EXPECT_EQ(GOTOFLD('D', a), a);
    EXPECT_EQ(targetField, a);
    FLD *t = field(5, 2, 6, 23, " text ", nullptr, 3);
    t->downNo = 2;
    EXPECT_EQ(GOTOFLD('D', t), b);   // not a stop: a move down instead
    EXPECT_EQ(targetField, b);
}

TEST_F(Goto, WalksOverFieldsThatTakeNoCursor) {
    FLD *a = field(3, 2, 4, 4, " A ", nullptr, 1);
    FLD *t = field(4, 2, 6, 23, " text ", nullptr, 2);
    FLD *b = field(5, 2, 4, 4, " B ", nullptr, 3);
    a->downNo = 2, t->downNo = 3, b->downNo = 1;
    EXPECT_EQ(GOTOFLD('d', a), b);
    EXPECT_EQ(targetField, b);
}

// Nothing found: a move that was pending is cancelled, the cursor stays.
TEST_F(Goto, NothingFoundCancelsThePendingMove) {
    FLD *a = field(3, 2, 4, 4, " A ", nullptr, 1);
    FLD *b = field(4, 2, 4, 4, " B ", nullptr, 2);
    a->downNo = 0;
    currentField = a;
    targetField = b;
    EXPECT_EQ(GOTOFLD('d', a), nullptr);
    EXPECT_EQ(targetField, a);
    EXPECT_EQ(GOTOFLD('d', nullptr), nullptr);
}

// A ring of texts that never comes back to the start must still end.
TEST_F(Goto, RingsThatMissTheStartEnd) {
    FLD *a = field(3, 2, 4, 4, " A ", nullptr, 1);
    FLD *b = field(4, 2, 6, 23, " text ", nullptr, 2);
    FLD *c = field(5, 2, 6, 23, " text ", nullptr, 3);
    a->downNo = 2, b->downNo = 3, c->downNo = 2;
    targetField = nullptr;
    EXPECT_EQ(GOTOFLD('d', a), nullptr);
    EXPECT_EQ(targetField, nullptr);
}

TEST_F(Goto, ScrolledArrayKeepsTheCursorInPlace) {
    std::vector<char> data =
        rz_elements({{4, " A "}, {4, " B "}, {4, " C "}}, 5);
    s16 single = 0;
    ARR *a = MKARRAY(data.data(), 4, 2, 4, 5, 2, 1, 1, 0, &single, 0, 40,
                     nullptr, 0, 0, 0, 0, 0);
    FLD *bottom = cell(a, 1);
    targetField = nullptr;
    EXPECT_EQ(GOTOFLD('d', bottom), bottom);
    EXPECT_EQ(targetField, nullptr);
    EXPECT_EQ(a->topRow, 1);
    EXPECT_EQ(GOTOFLD('d', bottom), nullptr);   // the end of the data
}
