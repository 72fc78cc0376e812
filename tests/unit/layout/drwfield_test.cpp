// DRWFIELD on fields made by hand: the scroll-bar parts and their slider,
// position lines, prompt leaders, pull-down definitions, texts narrower
// than their field, hidden cells, "More:" indicators, the marks of entry
// fields and grouped choices, spreadsheet values, the bar choice of an
// open pull-down and push buttons.
#include <cstring>
#include <memory>

#include "core/attrs.h"
#include "tests/unit/layout/layfix.h"

namespace {

// Each test draws fields into a fresh window and reads the cells back through the screen model.
// The arrays point into data, so data has to live as long as they are drawn, which is why it
// belongs to the fixture.
struct DrawWorld : ::testing::Test {
    WINDOW *win = nullptr;
    VPB *body = nullptr;
    std::vector<char> data;

    // Starts a new world and replaces win and body, so a test may call it again to switch mode or
    // to drop earlier drawing. Fields and arrays taken before the call belong to the old world and
    // are not to be used after it.
    void open(u16 mode) {
        rz_world(mode);
        win = rz_window(22, 70, 1, 1, "D");
        MKDMFLOW("D");
        body = MKVIEWPT(2, 1, 19, 68, 0, 0, 0);
    }
    void SetUp() override { open(0); }

    // An array of `rows` one-row cells of kind byte k over 200 elements.
    ARR *array(s16 rows, s16 extraRows, s16 cols = 1, s16 extraCols = 0, char k = 23) {
        // Every call assigns the same size, so the storage stays where it is and arrays made
        // earlier in a test still point at live bytes. An element is 16 bytes: the kind byte, then
        // up to 14 characters and the terminator.
        data.assign(200 * 16, 0);
        for (int i = 0; i < 200; i++) {
            data[i * 16] = k;
            std::snprintf(&data[i * 16 + 1], 15, "line %d", i);
        }
        // The visible cells start at row 10, column 40, each 10 columns wide. Only the counts
        // passed in tell visible from hidden elements; they are not checked against the 200 that
        // data holds.
        return MKARRAY(data.data(), 10, 40, 10, 16, rows, cols, extraRows, extraCols,
                       nullptr, 0, 0, nullptr, 0, 0, 0, 0, 0);
    }
    FLD *part(s16 type, s16 row, s16 col, ARR *ar, s16 height = 1, s16 width = 2) {
        // The vertical shaft (47) is the only part here with a height of its own, so it has its
        // own constructor; for the other types height is ignored.
        FLD *f = type == 47 ? MKVSBAR(row, col, width, height, ar)
                            : MKLOCFLD(row, col, width, type, ar);
        DRWFIELD(win, f);
        return f;
    }
    std::string at(s16 r, s16 c, int n) { return rz_cells(win, r, c, n); }
    unsigned code(s16 r, s16 c) { return rz_wcode(win, r, c); }
    // Counts marks rather than characters, because the vertical slider is a mark laid over the
    // shaft's ordinary characters.
    int sliderCells(s16 col, s16 top, s16 height) {
        int n = 0;
        for (s16 r = top; r < top + height; r++)
            if (rz_wmarks(win, r, col) & CM_SLIDER)
                n++;
        return n;
    }
};

TEST_F(DrawWorld, ArrowsShowWhetherTheArrayCanScroll) {
    ARR *ar = array(5, 10);
    part(46, 3, 2, ar);
    part(53, 4, 2, ar);
    part(54, 5, 2, ar);
    part(48, 6, 2, ar);
    // Each arrow is two characters wide. A disabled one changes both its characters and its code,
    // 13 instead of 46, so both are compared.
    EXPECT_EQ(at(3, 2, 2), "\xEB\xEC"); // at the top: disabled
    EXPECT_EQ(code(3, 2), 13u);
    EXPECT_EQ(at(4, 2, 2), "\xEB\xEC");
    EXPECT_EQ(at(5, 2, 2), "\xE3\xE4");
    EXPECT_EQ(code(5, 2), 46u);
    EXPECT_EQ(at(6, 2, 2), "\xF8\xF9");
    EXPECT_EQ(code(6, 3), 46u);

    // A top row equal to extraRows is the last scroll position: with 5 visible and 10 hidden rows,
    // elements 10 to 14 show. Now the upward arrows are live and the downward ones disabled.
    ar->topRow = ar->extraRows;
    for (FLD *f = body->fields; f; f = f->next)
        DRWFIELD(win, f);
    EXPECT_EQ(at(3, 2, 2), "\xF4\xF5");
    EXPECT_EQ(code(3, 2), 46u);
    EXPECT_EQ(at(4, 2, 2), "\xE1\xE2");
    EXPECT_EQ(at(5, 2, 2), "\xEB\xEC");
    EXPECT_EQ(at(6, 2, 2), "\xEB\xEC");
    EXPECT_EQ(code(6, 2), 13u);

    // A list that cannot scroll at all shows no arrows.
    ARR *still = array(5, 0);
    part(46, 8, 2, still);
    part(48, 9, 2, still);
    part(49, 10, 2, still); // no hidden columns either
    EXPECT_EQ(at(8, 2, 2), "  ");
    EXPECT_EQ(at(9, 2, 2), "  ");
    EXPECT_EQ(at(10, 2, 2), "  ");

    // Two columns visible and three hidden, with leftCol still 0: the left arrow is disabled and
    // the right one live.
    ARR *wide = array(1, 0, 2, 3);
    part(49, 12, 2, wide);
    part(51, 12, 5, wide);
    EXPECT_EQ(at(12, 2, 2), "\xFA\xFB");
    EXPECT_EQ(code(12, 2), 13u);
    EXPECT_EQ(at(12, 5, 2), "\xFD\xFE");
    EXPECT_EQ(code(12, 5), 46u);
}

TEST_F(DrawWorld, SliderIsProportionalAndNeverBelowOneCell) {
    for (u16 mode : {(u16)0, (u16)MF_ROW8}) {
        SCOPED_TRACE(mode);
        open(mode);
        // As many hidden rows as the shaft is high: half the shaft.
        ARR *ar = array(10, 6);
        part(47, 3, 2, ar, 6);
        EXPECT_EQ(at(3, 2, 2), "\xF6\xF7");
        EXPECT_EQ(code(8, 2), 45u);
        EXPECT_EQ(sliderCells(2, 3, 6), 3);
        EXPECT_TRUE(rz_wmarks(win, 3, 2) & CM_SLIDER);
        // A new world, so that slider marks left by the previous drawing cannot be counted with
        // the new ones.
        open(mode);
        ar = array(10, 6);
        ar->topRow = 6;
        // The 3 slider cells now have to cover rows 6 to 8, the lower end of a shaft that starts
        // at row 3 and is 6 high.
        part(47, 3, 2, ar, 6);
        EXPECT_EQ(sliderCells(2, 3, 6), 3);
        EXPECT_TRUE(rz_wmarks(win, 8, 2) & CM_SLIDER);
        // A huge array: one cell of slider, never less.
        open(mode);
        ar = array(10, 190);
        part(47, 3, 2, ar, 6);
        EXPECT_EQ(sliderCells(2, 3, 6), 1);
        // Scrolled to the end of 800 hidden rows (beyond 16-bit products):
        // the slider sits on the last cell.
        open(mode);
        ar = array(10, 800);
        ar->topRow = 800;
        // Only the shaft is drawn. The array's own cells must not be drawn at this position, since
        // element 800 lies beyond the 200 in data.
        part(47, 3, 2, ar, 6);
        EXPECT_EQ(sliderCells(2, 3, 6), 1);
        EXPECT_TRUE(rz_wmarks(win, 8, 2) & CM_SLIDER);
    }
    // The horizontal shaft in characters.
    ARR *ar = array(1, 0, 1, 20);
    // With 20 hidden columns and a shaft 20 wide, the slider again takes half, 10 cells. Here it
    // is made of characters of its own, not of marks, so the text shows its place.
    part(50, 14, 2, ar, 1, 20);
    EXPECT_EQ(at(14, 2, 20), std::string(10, '\xEB') + std::string(10, '\xFC'));
    EXPECT_EQ(code(14, 2), 45u);
    ar->leftCol = 20;
    DRWFIELD(win, rz_one(win, 50));
    EXPECT_EQ(at(14, 2, 20), std::string(10, '\xFC') + std::string(10, '\xEB'));
    ar->extraCols = 1000;
    ar->leftCol = 0;
    DRWFIELD(win, rz_one(win, 50));
    EXPECT_EQ(at(14, 2, 20), "\xEB" + std::string(19, '\xFC'));
}

TEST_F(DrawWorld, PositionLinesRightAlignedOrCut) {
    ARR *ar = array(9, 11);
    ar->topRow = 2;
    char rows[] = "Rows";
    FLD *f = MKLOCFLD(3, 2, 30, 42, ar);
    f->text = rows;
    DRWFIELD(win, f);
    // First is topRow + 1 = 3, last is topRow + rows = 11, and the total is 9 + 11 = 20. The text
    // has 18 characters, so 12 blanks precede it in 30 columns.
    EXPECT_EQ(at(3, 2, 30), std::string(12, ' ') + "Rows 3 to 11 of 20");
    EXPECT_EQ(code(3, 2), 12u);
    EXPECT_EQ(code(3, 31), 12u);
    FLD *cut = MKLOCFLD(4, 2, 10, 42, ar);
    cut->text = rows;
    DRWFIELD(win, cut);
    // Too narrow a field keeps the start of the text. Reading 12 cells of a 10-wide field also
    // shows that nothing is written past its end.
    EXPECT_EQ(at(4, 2, 12), "Rows 3 to   ");

    ARR *wide = array(1, 0, 3, 7);
    wide->leftCol = 4;
    char cols[] = "Cols";
    FLD *c = MKLOCFLD(5, 2, 19, 43, wide);
    c->text = cols;
    DRWFIELD(win, c);
    EXPECT_EQ(at(5, 2, 19), "  Cols 5 to 7 of 10");
}

TEST_F(DrawWorld, LeadersAndUndrawnKinds) {
    // Dots stand on every second column, counted back from the field's right end, and the first
    // cell stays blank. A width of 12 puts them at offsets 8, 6, 4 and 2; a width of 6 shows none.
    const struct {
        s16 width;
        const char *shown;
    } leaders[] = {{6, "      "}, {7, " . .   "}, {8, "  . .   "}, {12, "  . . . .   "}};
    s16 row = 3;
    for (const auto &l : leaders) {
        FLD *f = MKTEXTFD(row, 10, l.width, 65, (char *)"");
        DRWFIELD(win, f);
        EXPECT_EQ(at(row, 10, l.width), l.shown) << "width " << l.width;
        if (l.width > 6) {
            EXPECT_EQ(code(row, 10), 26u);
        }
        row++;
    }
    // The dots of leaders ending at the same column stand in the same
    // columns, the last one 4 columns before it.
    EXPECT_EQ(rz_wchar(win, 4, 13), (unsigned)'.');
    EXPECT_EQ(rz_wchar(win, 5, 14), (unsigned)'.');

    // All three fields lie on the same cells. Their text has visible characters, so drawing it
    // would show; cells never written read back as blanks.
    for (s16 kind : {(s16)57, (s16)58, (s16)61}) {
        FLD *f = MKFIELD((char *)" 1. Open ", 10, 10, 1, 9, kind, nullptr, 0, 5, 5, 5, 5,
                         5, nullptr);
        DRWFIELD(win, f);
        EXPECT_EQ(at(10, 10, 9), std::string(9, ' ')) << "kind " << kind;
    }
}

TEST_F(DrawWorld, WideFieldShowsItsShortTextAndBlanks) {
    // The heap block holds exactly the text and its terminator, so a read further on leaves the
    // allocation, where a memory checker can notice it.
    std::unique_ptr<char[]> text(new char[4]);
    std::memcpy(text.get(), "abc", 4);
    FLD *f = MKTEXTFD(3, 2, 20, 23, text.get());
    DRWFIELD(win, f);
    EXPECT_EQ(at(3, 2, 20), "abc" + std::string(17, ' '));
    EXPECT_EQ(code(3, 21), 23u);
    // Scrolled past its end: only blanks.
    f->scrollOffset = 5;
    // Offset 5 is already beyond the 4-byte block, so the drawing has to compare the offset with
    // the text's length before it reads a character.
    DRWFIELD(win, f);
    EXPECT_EQ(at(3, 2, 20), std::string(20, ' '));
}

TEST_F(DrawWorld, HiddenCellsUseTheLowByteOfTheirKind) {
    array(2, 0, 1, 0, (char)0x89);
    // This is the kind byte of element 1, changed after the array was made: the drawing reads it
    // from data. Bit 0x80 hides the text and is left out of the code, so 0x89 gives 9 and 0x80
    // gives 0.
    data[16] = (char)0x80;
    for (FLD *f = body->fields; f; f = f->next)
        DRWFIELD(win, f);
    EXPECT_EQ(at(10, 40, 10), std::string(10, ' '));
    EXPECT_EQ(code(10, 40), 9u);
    EXPECT_EQ(code(11, 40), 0u);

    open(MF_CHARMARKS);
    array(1, 0, 1, 0, (char)0x89);
    DRWFIELD(win, body->fields);
    EXPECT_EQ(code(10, 40), 9u + 0x20); // the active window
}

TEST_F(DrawWorld, MoreIndicatorsFollowThePointer) {
    open(MF_CHARMARKS | MF_ROW8);
    ARR *ar = array(5, 10);
    FLD *down = MKLOCFLD(3, 20, 1, 33, ar);
    FLD *up = MKLOCFLD(3, 22, 1, 32, ar);
    // ABSCOORD turns window coordinates into screen coordinates in place. The pointer is in
    // pixels, and MF_ROW8 makes rows 8 high, so r * 8 + 4 is the middle of the cell.
    s16 r = 3, c = 20;
    ABSCOORD(win, &r, &c);
    pointerY = (s16)(r * 8 + 4);
    pointerX = (s16)(c * 8 + 4);
    DRWFIELD(win, down);
    DRWFIELD(win, up);
    EXPECT_EQ(rz_wchar(win, 3, 20), 0x19u);
    EXPECT_EQ(code(3, 20), 12u + 0x20);
    EXPECT_EQ(rz_wchar(win, 3, 22), (unsigned)' '); // at the top: nothing above
    EXPECT_EQ(code(3, 22), 12u);
    buttonState = 1;
    DRWFIELD(win, down);
    // On these indicators 0x20 stands for the pointer being over the field, and the held button
    // adds 0x40. Sixteen pixels further right is two columns away, and the code falls back to 12
    // though the button is still down.
    EXPECT_EQ(code(3, 20), 12u + 0x60);
    pointerX = (s16)(pointerX + 16);
    DRWFIELD(win, down);
    EXPECT_EQ(code(3, 20), 12u);
}

TEST_F(DrawWorld, EntryMarksShowHiddenText) {
    // hidden counts all characters that do not fit and offset those hidden on the left. With 5 and
    // 2, two are hidden on the left and three on the right, so both marks show.
    const struct {
        u16 mode;
        s16 hidden, offset;
        const char *marks;
    } cases[] = {
        {0, 0, 0, "  "},
        {0, 5, 0, "\xE6\xE8"},
        {0, 5, 5, "\xE7\xE6"},
        {0, 5, 2, "\xE7\xE8"},
        {MF_CHARMARKS, 0, 0, "[]"},
        {MF_CHARMARKS, 5, 0, "[>"},
        {MF_CHARMARKS, 5, 5, "<]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.hidden) + " " +
                     std::to_string(c.offset));
        open(c.mode);
        static char text[] = "abcdefghijkl";
        FLD *f = MKFIELD(text, 3, 10, 1, 7, 3, nullptr, 0, 4, 4, 4, 4, 4, nullptr);
        f->hiddenChars = c.hidden;
        f->scrollOffset = c.offset;
        win->curField = 4;
        DRWFIELD(win, f);
        // The field covers columns 10 to 16; its marks stand just outside it, in columns 9 and 17.
        std::string marks = at(3, 9, 1) + at(3, 17, 1);
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(at(3, 10, 7), std::string(text + c.offset, 7));
        EXPECT_EQ(code(3, 10), 0x21u);
        EXPECT_EQ(code(3, 9), 0x23u);
        if (!(c.mode & MF_CHARMARKS)) {
            EXPECT_TRUE(rz_wmarks(win, 3, 10) & CM_OVERLINE); // the entry box
        }
    }
}

TEST_F(DrawWorld, GroupedChoicesAndMultipleChoiceBoxes) {
    s16 word = 0;
    char one[] = " 1. One ", two[] = " 2. Two ";
    FLD *a = MKFIELD(one, 3, 10, 1, 8, 11, &word, 0, 7, 8, 8, 8, 8, nullptr);
    FLD *b = MKFIELD(two, 4, 10, 1, 8, 11, &word, 0, 8, 7, 7, 7, 7, nullptr);
    // Both choices share one selection word, which holds the number of the chosen one. 7 selects a
    // and thereby leaves b unselected; a's code gains 0x40.
    word = 7;
    DRWFIELD(win, a);
    DRWFIELD(win, b);
    EXPECT_EQ(at(3, 8, 2), "\x17\x18");
    EXPECT_EQ(at(4, 8, 2), "\x15\x16");
    EXPECT_EQ(code(3, 10), 11u + 0x40);

    s16 lone = 0;
    char text[] = " Lone ";
    FLD *m = MKFIELD(text, 6, 10, 1, 6, 7, &lone, 0, 9, 9, 9, 9, 9, nullptr);
    DRWFIELD(win, m);
    EXPECT_EQ(at(6, 8, 2), "\xED\xEE");
    lone = 9;
    DRWFIELD(win, m);
    EXPECT_EQ(at(6, 8, 2), "\xEF\xF0");
}

// An inactive choice is drawn in its own code, with the cursor and
// selection bits on it; its marks before it stay those of its kind.
TEST_F(DrawWorld, InactiveChoicesHaveTheirOwnCode) {
    // Zero is the number of neither choice, so no selection bit enters the codes compared below.
    s16 single = 0, group = 0;
    char one[] = " 1. Off ", two[] = " Box ";
    FLD *s = MKFIELD(one, 3, 10, 1, 8, FK_SCHOICE, &single, FF_INACTIVE, 7, 7, 7, 7, 7,
                     nullptr);
    FLD *m = MKFIELD(two, 5, 10, 1, 5, FK_MCHOICE, &group, FF_INACTIVE, 8, 8, 8, 8, 8,
                     nullptr);
    DRWFIELD(win, s);
    DRWFIELD(win, m);
    EXPECT_EQ(code(3, 10), AT_INACTIVE);
    EXPECT_EQ(code(5, 10), AT_INACTIVE);
    EXPECT_EQ(at(5, 8, 2), "\xED\xEE"); // its empty box, in the marks' code
    EXPECT_EQ(code(5, 8), AT_MARK);
    win->curField = 7;
    DRWFIELD(win, s);
    EXPECT_EQ(code(3, 10), AT_INACTIVE + AT_CURSOR);
    // Without the flag the same choice is drawn as ever.
    s->flags = 0;
    DRWFIELD(win, s);
    EXPECT_EQ(code(3, 10), AT_SCHOICE_CUR);
}

TEST_F(DrawWorld, SpreadsheetValuesInHundredths) {
    // The stored value is what gets shown, not the typed text: "12.75" with value 12 reads 0.12. A
    // leading apostrophe makes the cell a label, shown without it. For -5 the sign needs its own
    // handling, since -5 / 100 is 0 and loses it.
    const struct {
        const char *text;
        s32 value;
        const char *shown;
    } cells[] = {
        {"1.05", 105, " 1.05     "},
        {"12.75", 12, " 0.12     "},
        {"'Total", 0, "Total     "},
        {"", 0, " 0.00     "},
        {"A1*100", 123456, " 1234.56  "},
        {"0-5", -5, " -0.05    "},
        {"99999999", 99999999, " 999999.99"},
        {"", -2147483647 - 1, " -21474836"}, // too wide: cut at the cell's edge
    };
    const int n = (int)(sizeof cells / sizeof cells[0]);
    std::vector<char> block(24 * n, 0);
    for (int i = 0; i < n; i++) {
        char *cell = &block[24 * i];
        cell[0] = 68;
        std::strncpy(cell + 1, cells[i].text, 18);
        // The value starts at byte 19, which is not aligned for an s32, so it is copied bytewise.
        std::memcpy(cell + 19, &cells[i].value, 4);
        cell[23] = 'W';
    }
    MKARRAY(block.data(), 5, 10, 10, 24, (s16)n, 1, 0, 0, nullptr, 16, 0, nullptr, 1, 2, 0, 0, 0);
    for (FLD *f = body->fields; f; f = f->next)
        DRWFIELD(win, f);
    for (int i = 0; i < n; i++) {
        EXPECT_EQ(at((s16)(5 + i), 10, 10), cells[i].shown) << cells[i].text;
        EXPECT_EQ(code((s16)(5 + i), 10), 4u);
    }
}

TEST_F(DrawWorld, BarChoiceOfAnOpenPulldownAndPushButtons) {
    s16 word = 0;
    char file[] = " File ";
    FLD *bar = MKFIELD(file, 3, 4, 1, 6, 8, &word, 0, 100, 100, 100, 100, 100, nullptr);
    win->curField = 100;
    word = 100;
    activeWindow = nullptr; // the pull-down is the active window
    DRWFIELD(win, bar);
    // The literals are split because F is a hex digit and would otherwise be read as part of the
    // escape before it. The bars replace the text's outer blanks, so the width stays 6.
    EXPECT_EQ(at(3, 4, 6), "\xB3" "File" "\xB3");
    EXPECT_EQ(code(3, 4), 8u);
    activeWindow = win;

    char help[] = " F1=Help ";
    FLD *key = MKFIELD(help, 5, 1, 1, 9, 9, nullptr, 0, 32000, 0, 0, 0, 0, nullptr);
    keyAreaMode = 1;
    DRWFIELD(win, key);
    EXPECT_EQ(at(5, 1, 9), "\xD9" "F1=Help" "\xDA");
    keyAreaMode = 2;
    DRWFIELD(win, key);
    EXPECT_EQ(at(5, 1, 9), " F1=Help ");
    keyAreaMode = 0;
    // Blank cells could not be told from a drawn blank, so the row is filled with dots first; they
    // survive only if DRWFIELD leaves the cells alone.
    svc.FILLCELL(win, 5, 1, 9, 0, '.');
    DRWFIELD(win, key);
    EXPECT_EQ(at(5, 1, 9), "........."); // not written at all
}

} // namespace
