// The formula evaluator: strictly left to right, labels, whole numbers,
// division by zero, open groups, references in any case and out of range,
// 18-character formulas, and SSCALC on the cell a grid field shows.
#include <cstring>

#include "tests/unit/layout/layfix.h"

namespace {

struct Sheet : ::testing::Test {
    std::vector<char> block = std::vector<char>(SS_BLOCK, 0);

    void SetUp() override {
        for (int i = 0; i < SS_ROWS * SS_COLS; i++) {
            block[i * SS_CELL] = 68;
            block[i * SS_CELL + 23] = 'W';
        }
        set('A', 1, 500);
        set('B', 1, 250);
        set('A', 12, 7);
        set('Z', 99, 42);
        ssCells = block.data();
    }
    char *cell(char col, int row) {
        return &block[(size_t)(624 * (row - 1) + 24 * (col - 'A'))];
    }
    void set(char col, int row, s32 v) {
        std::memcpy(cell(col, row) + SS_VALUE, &v, 4);
    }
    s32 value(char col, int row) {
        s32 v;
        std::memcpy(&v, cell(col, row) + SS_VALUE, 4);
        return v;
    }
    s32 eval(const char *formula) {
        std::memset(ssWork, 0, sizeof ssWork);
        std::memcpy(ssWork, formula, std::min(std::strlen(formula), sizeof ssWork));
        ssPos = 0;
        return SSPARSE();
    }
};

TEST_F(Sheet, Formulas) {
    const struct {
        const char *formula;
        s32 value;
    } cases[] = {
        {"A1+B1*2", 1500},            // no precedence
        {"(A1+B1)*2", 1500},
        {"A1*2+B1", 1250},
        {"-A1", -500},                // 0 minus the first operand
        {"=A1", 500},
        {"A1 + B1", 250},             // the blank is an operand: B1 wins
        {"12.75", 12},                // digits after the point do not count
        {".5", 0},
        {"A1/0", 0},
        {"7/2", 3},
        {"-7/2", -3},                 // truncates toward zero
        {"(1+2)*3", 9},
        {"1+(2*3", 7},                // an open group runs to the end
        {"2*(3+(4*5))", 46},
        {"1+2)*100", 3},              // an unbalanced ")" ends the formula
        {"a12", 7},
        {"A12", 7},
        {"A", 500},                   // no digits: row 1
        {"Z99", 42},
        {"A0", 0},                    // row 0 is outside the cells
        {"A100", 0},
        {"A999+1", 1},
        {"5%3", 5},                   // an unknown operator changes nothing
        {"1+1+1+1+1+1+1+1+11", 19},   // 18 characters, no NUL
        {"1+1+1+1+1+1+1+1+1+", 10},   // ends on an operator at position 17
        {"((((((((((((((((((", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(eval(c.formula), c.value) << c.formula;
}

TEST_F(Sheet, ShowValuesAndLabels) {
    const struct {
        const char *text;
        s32 value;
        const char *shown;
    } cases[] = {
        // Hundredths, signed, two fraction digits.
        {"", 105, " 1.05"}, {"", 1275, " 12.75"}, {"", 12, " 0.12"}, {"", 5, " 0.05"},
        {"", 0, " 0.00"}, {"", 100, " 1.00"}, {"", -5, " -0.05"}, {"", -105, " -1.05"},
        {"", -100, " -1.00"}, {"", 99999999, " 999999.99"},
        {"", 2147483647, " 21474836.47"}, {"", -2147483647 - 1, " -21474836.48"},
        {"1+2", 300, " 3.00"},

        {"'Total", 0, "Total"}, {"'", 0, ""}, {"'ABCDEFGHIJKLMNOPQ", 0, "ABCDEFGHIJKLMNOPQ"},
    };
    for (const auto &c : cases) {
        char cellText[SS_TEXT + 4] = {};
        std::memcpy(cellText, c.text, std::strlen(c.text));
        std::memcpy(cellText + SS_TEXT, &c.value, 4);
        char out[32];
        int n = ss_show(cellText, out, (int)sizeof out);
        EXPECT_STREQ(out, c.shown);
        EXPECT_EQ(n, (int)std::strlen(c.shown));
    }
}

// A buffer too small for the value keeps its first characters, ended.
TEST_F(Sheet, ShowCutsToTheRoomGiven) {
    char cellText[SS_TEXT + 4] = {};
    s32 v = -2147483647 - 1;
    std::memcpy(cellText + SS_TEXT, &v, 4);
    const struct {
        int size;
        const char *shown;
    } cases[] = {{11, " -21474836"}, {4, " -2"}, {1, ""}};
    for (const auto &c : cases) {
        char out[16];
        std::memset(out, 'z', sizeof out);
        int n = ss_show(cellText, out, c.size);
        EXPECT_STREQ(out, c.shown) << c.size;
        EXPECT_EQ(n, (int)std::strlen(c.shown)) << c.size;
        EXPECT_EQ(out[c.size], 'z') << c.size; // nothing written past the room
    }
}

TEST(Sscalc, CalculatesTheCellTheFieldShows) {
    WINDOW *w = rz_lay(":SPREADSHEET 1\n", 16, 60);
    FLD *logical = w->dmfStack->fields;
    ASSERT_EQ(logical->type, 68);
    char *cells = logical->text;
    auto cellAt = [&](int col, int row) { return cells + 624 * (row - 1) + 24 * col; };
    std::memcpy(cellAt(1, 2) + 1, "250+5", 5);        // B2
    std::memcpy(cellAt(2, 3) + 1, "B2*2", 4);         // C3
    std::memcpy(cellAt(0, 1) + 1, "'Label", 6);       // A1
    s32 stale = 99;
    std::memcpy(cellAt(0, 1) + SS_VALUE, &stale, 4);
    // The display fields of B2, C3 and A1 with the grid at its top.
    FLD *b2 = FINDFLD(w, (s16)(2 + 26 + 1)), *c3 = FINDFLD(w, (s16)(2 + 52 + 2));
    FLD *a1 = FINDFLD(w, 2);
    ASSERT_TRUE(b2 && c3 && a1);
    SSCALC(b2);
    SSCALC(c3);
    SSCALC(a1);
    s32 v;
    std::memcpy(&v, cellAt(1, 2) + SS_VALUE, 4);
    EXPECT_EQ(v, 255);
    std::memcpy(&v, cellAt(2, 3) + SS_VALUE, 4);
    EXPECT_EQ(v, 510);
    std::memcpy(&v, cellAt(0, 1) + SS_VALUE, 4);
    EXPECT_EQ(v, 0); // a label
    // Scrolled down a row, the same display field shows and calculates B3.
    std::memcpy(cellAt(1, 3) + 1, "C3+1", 4);
    DOSCROLL('d', b2);
    SSCALC(b2);
    std::memcpy(&v, cellAt(1, 3) + SS_VALUE, 4);
    EXPECT_EQ(v, 511);
    WINRDRAW();
    EXPECT_EQ(rz_cells(w, b2->row, b2->col, 10), " 5.11     ");

    FLD loose = {};
    SSCALC(&loose); // no array: nothing
    SSCALC(nullptr);
}

} // namespace
