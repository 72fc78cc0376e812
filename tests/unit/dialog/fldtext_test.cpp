// Text positions of every field class: where the character under the
// cursor lives, and that positions outside a field's text are refused.
#include "tests/unit/dialog/fixture.h"

using TextPos = DialogWorld;

TEST_F(TextPos, EntryFieldCountsItsHiddenCharacters) {
    char text[] = "ABCDEFGH";
    FLD *f = field(5, 10, 5, 3, text, nullptr, 1);
    f->hiddenChars = 3;
    s16 room = 0;
    EXPECT_EQ(core_fldtext(f, &room), text);
    EXPECT_EQ(room, 8);
    s16 at = -1;
    EXPECT_EQ(core_fldchar(f, 5, 12, &at), text + 2);
    EXPECT_EQ(at, 2);
    f->scrollOffset = 3;
    EXPECT_EQ(core_fldchar(f, 5, 14, &at), text + 7);  // the last character
    struct { s16 row, col; } outside[] = {{5, 9}, {5, 15}, {4, 10}, {6, 10}};
    for (auto p : outside)
        EXPECT_EQ(core_fldchar(f, p.row, p.col, nullptr), nullptr)
            << p.row << "," << p.col;
    f->scrollOffset = 4;             // a scroll offset past the text
    EXPECT_EQ(core_fldchar(f, 5, 14, nullptr), nullptr);
}

// Selection entry fields are one column wider than their text; the
// selection line's entry is exactly as wide as its buffer.
TEST_F(TextPos, SelectionEntryFieldsStopBeforeTheirLastColumn) {
    char one[] = " ", two[] = "  ";
    s16 room;
    FLD *list = field(5, 2, 2, 3, one, nullptr, FN_SELENTRY);
    EXPECT_EQ(core_fldtext(list, &room), one);
    EXPECT_EQ(room, 1);
    EXPECT_EQ(core_fldchar(list, 5, 3, nullptr), nullptr);
    FLD *pull = field(6, 2, 2, 3, one, nullptr, FN_PULLENTRY);
    core_fldtext(pull, &room);
    EXPECT_EQ(room, 1);
    FLD *line = field(7, 17, 2, 1, two, nullptr, FN_SELENTRY);
    EXPECT_EQ(core_fldtext(line, &room), two);
    EXPECT_EQ(room, 2);
}

// List and editor cells show their element from the array's top offset;
// a cell's text ends with its element.
TEST_F(TextPos, ArrayCellsReadFromTheTopOffset) {
    std::vector<char> lines(4 * 79, 0);
    for (int i = 0; i < 4; i++) {
        lines[i * 79] = 1;
        std::memset(&lines[i * 79 + 1], 'a' + i, 78);
    }
    ARR *a = MKARRAY(lines.data(), 4, 1, 78, 79, 2, 1, 2, 0, nullptr, 0, 0,
                     nullptr, 0, 0, 0, 0, 0);
    FLD *second = cell(a, 1);
    s16 room;
    EXPECT_EQ(core_fldtext(second, &room), lines.data() + 79 + 1);
    EXPECT_EQ(room, 78);
    a->topRow = 2;
    a->topOffset = 2 * 79 + 1;
    EXPECT_EQ(*core_fldchar(second, 5, 1, nullptr), 'd');
    EXPECT_EQ(core_fldchar(second, 5, 79, nullptr), nullptr);
    a->topOffset = 3 * 79 + 1;       // past the data
    EXPECT_EQ(core_fldtext(second, &room), nullptr);
}

// The spreadsheet's contents field edits the cell its word names, and only
// the 18 text bytes of that cell.
TEST_F(TextPos, ContentsFieldEditsTheCurrentCell) {
    std::vector<char> cells(2 * 3 * 24, 0);
    s16 word = 11 + 4;               // the fifth cell of a sheet numbered 10
    ARR *grid = MKARRAY(cells.data(), 6, 5, 10, 24, 2, 3, 0, 0, &word, 16, 11,
                        nullptr, 1, 2, 0, 0, 0);
    FLD *contents = MKFIELD(cells.data(), 4, 20, 1, 30, 68, &word, 0, 10, 10,
                            10, 10, 10, nullptr);
    contents->aux = grid;
    s16 room;
    EXPECT_EQ(core_fldtext(contents, &room), cells.data() + 4 * 24 + 1);
    EXPECT_EQ(room, 18);
    word = 11 + 6;                   // beyond the last cell
    EXPECT_EQ(core_fldtext(contents, &room), nullptr);
    word = 10;                       // before the first
    EXPECT_EQ(core_fldtext(contents, &room), nullptr);
}

TEST_F(TextPos, FieldsWithoutTextHaveNone) {
    FLD *f = field(5, 10, 5, 3, nullptr, nullptr, 1);
    s16 room = 9;
    EXPECT_EQ(core_fldtext(f, &room), nullptr);
    EXPECT_EQ(room, 0);
    EXPECT_EQ(core_fldtext(nullptr, &room), nullptr);
}

// Offsets into array data pass 32 KB in long text areas and spreadsheets:
// they count as unsigned.
TEST_F(TextPos, LargeTopOffsetsStayInsideTheData) {
    std::vector<char> lines(800 * 79, 0);
    for (int i = 0; i < 800; i++) {
        lines[i * 79] = 1;
        lines[i * 79 + 1] = (char)('A' + i % 26);
    }
    ARR *a = MKARRAY(lines.data(), 4, 1, 78, 79, 10, 1, 790, 0, nullptr, 0, 0,
                     nullptr, 0, 0, 0, 0, 0);
    a->topRow = 500;
    a->topOffset = (s16)(500 * 79 + 1);  // 39501: negative as a signed word
    s16 room;
    char *text = core_fldtext(cell(a, 0), &room);
    ASSERT_EQ(text, lines.data() + 500 * 79 + 1);
    EXPECT_EQ(*text, 'A' + 500 % 26);
    EXPECT_EQ(room, 78);
}
