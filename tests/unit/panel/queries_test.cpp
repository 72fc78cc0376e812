// The field queries: viewport and field hit tests with their overlap
// rules, effective kinds of array cells, cursor stops and input fields,
// numbers of scrolled cells, exit keys and screen origins.
#include <gtest/gtest.h>

#include <cstring>

#include "core/queries.h"
#include "panel/construct.h"
#include "tests/support/world.h"

namespace {

struct Query : ::testing::Test {
    WINDOW *w = nullptr;
    void SetUp() override {
        rz_world(0);
        w = rz_window(20, 60, 2, 5, "Test");
    }
};

TEST_F(Query, QviewprtTakesTheFirstAreaHoldingThePosition) {
    VPB *a = MKVIEWPT(3, 1, 4, 20, 0, 0, 0);
    VPB *b = MKVIEWPT(5, 10, 6, 30, 0, 0, 0);
    a->row = 2; // the current area counts, not the defined one
    struct {
        s16 row, col;
        VPB *vp;
    } cases[] = {
        {2, 1, a}, {5, 20, a}, {5, 21, b}, {6, 39, b}, {6, 40, nullptr},
        {1, 5, nullptr}, {10, 10, b}, {11, 10, nullptr}, {3, 0, nullptr},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QVIEWPRT(w, c.row, c.col), c.vp) << c.row << "," << c.col;
    EXPECT_EQ(QVIEWPRT(nullptr, 3, 3), nullptr);
}

TEST_F(Query, QfieldOverlapRules) {
    MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    FLD *text = MKTEXTFD(4, 2, 20, 23, (char *)"a text");
    FLD *entry = MKFIELD((char *)"entry", 4, 10, 1, 8, 3, nullptr, 0, 1, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(QFIELD(4, 12), entry); // the later of two fields
    EXPECT_EQ(QFIELD(4, 5), text);
    EXPECT_EQ(QFIELD(4, 22), nullptr);

    // a "More:" indicator takes three columns and wins at once
    FLD *more = MKTEXTFD(6, 30, 1, 33, (char *)"");
    MKTEXTFD(6, 30, 10, 23, (char *)"under");
    for (s16 c : {30, 31, 32})
        EXPECT_EQ(QFIELD(6, c), more) << c;
    EXPECT_EQ(QFIELD(6, 33)->type, 23);

    // pull-down definitions and negative kinds are never hit
    MKTEXTFD(8, 2, 10, 57, (char *)"pull");
    MKTEXTFD(8, 2, 10, 63, (char *)"pull");
    MKTEXTFD(8, 2, 10, (s16)0x0080, (char *)"neg");
    EXPECT_EQ(QFIELD(8, 3), nullptr);
    FLD *tall = MKVSBAR(9, 50, 1, 4, nullptr);
    EXPECT_EQ(QFIELD(12, 50), tall);
    EXPECT_EQ(QFIELD(13, 50), nullptr);
}

TEST_F(Query, QfieldSelectionEntryAndItsChoice) {
    MKVIEWPT(3, 1, 16, 58, 0, 0, 0);
    char blank[] = "  ";
    // an entry field met before any marked choice is an ordinary hit
    FLD *early = MKFIELD(blank, 4, 2, 1, 3, 3, nullptr, 0, FN_SELENTRY, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(QFIELD(4, 2), early);

    FLD *choice = MKFIELD((char *)" 1. One", 6, 2, 1, 10, 4, nullptr, FF_GROUPHEAD, 1, 0,
                          0, 0, 0, nullptr);
    char entry[] = "   ";
    FLD *sel = MKFIELD(entry, 6, 2, 1, 3, 3, nullptr, 0, FN_SELENTRY, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(QFIELD(6, 3), choice);
    entry[2] = '2';
    EXPECT_EQ(QFIELD(6, 3), sel);
    entry[0] = '\0'; // only what comes before the NUL counts
    EXPECT_EQ(QFIELD(6, 3), choice);
    sel->fieldNo = FN_PULLENTRY;
    entry[0] = '1';
    EXPECT_EQ(QFIELD(6, 3), sel);
}

TEST_F(Query, KindsStopsAndInputFields) {
    char cell[8] = {};
    ARR arr{};
    arr.topOffset = 1;
    s16 sel = 0;
    struct {
        s16 type;
        bool array;
        char kindByte;
        bool ext;
        s16 selCount;
        s16 kind, stop, input;
    } cases[] = {
        {3, false, 0, false, 0, 3, 1, 1},
        {2, false, 0, false, 0, 2, 1, 1},
        {23, false, 0, false, 0, 23, 0, 0},
        {26, false, 0, false, 0, 26, 0, 0},
        {8, false, 0, false, 0, 8, 1, 0},
        {9, false, 0, false, 0, 9, 1, 0},
        {10, false, 0, false, 0, 10, 1, 0},
        {11, false, 0, false, 0, 11, 1, 0},
        {57, false, 0, false, 0, 57, 0, 0},
        {5, false, 0, false, 0, 4, 1, 0},        // a body push button
        {0, true, 4, false, 0, 4, 1, 0},         // list cells take their byte
        {0, true, 5, true, 0, 4, 1, 0},
        {0, true, 5, true, 2, 7, 1, 0},
        {0, true, 6, true, 0, 7, 1, 0},
        {0, true, 1, false, 0, 1, 1, 1},         // editor line
        {0, true, 23, false, 0, 23, 0, 0},       // constant text line
        {0, true, (char)0x80, false, 0, -128, 0, 0}, // inactive choice
        {0, true, 'D', false, 0, 68, 1, 0},      // spreadsheet cell
        {68, true, 'W', false, 0, 0, 1, 1},      // the sheet's contents field
        {47, true, 4, false, 0, 47, 0, 0},       // scroll parts keep their kind
    };
    for (const auto &c : cases) {
        FLD f{};
        f.type = c.type;
        f.text = cell;
        cell[0] = c.kindByte;
        f.aux = c.array ? &arr : nullptr;
        sel = c.selCount;
        f.ext = c.ext ? &sel : nullptr;
        EXPECT_EQ(QFLDTYPE(&f), c.kind) << c.type << "/" << (int)c.kindByte;
        EXPECT_EQ(QFLDSTOP(&f), c.stop) << c.type << "/" << (int)c.kindByte;
        EXPECT_EQ(QFLDINP(&f), c.input) << c.type << "/" << (int)c.kindByte;
    }
    EXPECT_EQ(QFLDTYPE(nullptr), -1);
    EXPECT_EQ(QFLDSTOP(nullptr), 0);
    EXPECT_EQ(QFLDINP(nullptr), 0);

    // a scrolled array reads the kind of the cell now shown
    char rows[3 * 6] = {4, 'a', 0, 0, 0, 0, 23, 'b', 0, 0, 0, 0, 1, 'c', 0, 0, 0, 0};
    FLD f{};
    f.text = rows;
    f.aux = &arr;
    arr.topOffset = 1 + 6 * 2;
    EXPECT_EQ(QFLDTYPE(&f), 1);
    arr.topOffset = 1 + 6;
    EXPECT_EQ(QFLDTYPE(&f), 23);
}

TEST_F(Query, NumbersOfScrolledCells) {
    ARR a{};
    a.cols = 3;
    a.topRow = 10;
    FLD f{};
    f.fieldNo = 5;
    EXPECT_EQ(QFLDNUM(&f), 5);
    f.aux = &a;
    EXPECT_EQ(QFLDNUM(&f), 35);
    a.extraCols = 2;
    a.topRow = 2;
    a.leftCol = 1;
    EXPECT_EQ(QFLDNUM(&f), 5 + 5 * 2 + 1);
    f.fieldNo = 0;
    EXPECT_EQ(QFLDNUM(&f), 0);
    EXPECT_EQ(QFLDNUM(nullptr), 0);
}

TEST_F(Query, ExitKeysAndOrigins) {
    const u16 keys[] = {0x000D, 0x3D00, 0x001B, 0};
    EXPECT_EQ(QKEYLIST(0x3D00, keys), 1);
    EXPECT_EQ(QKEYLIST(0x3B00, keys), 0);
    EXPECT_EQ(QKEYLIST(0, keys), 0);

    WINDOW owner{}, pull{};
    owner.row = 4;
    owner.col = 15;
    pull.row = 3;
    pull.col = 7;
    s16 r = 1, c = 2;
    ABSCOORD(&owner, &r, &c);
    EXPECT_EQ(r, 5);
    EXPECT_EQ(c, 17);
    pull.owner = &owner;
    r = 1, c = 2;
    ABSCOORD(&pull, &r, &c);
    EXPECT_EQ(r, 8);
    EXPECT_EQ(c, 24);
}

} // namespace
