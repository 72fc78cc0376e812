// Keys on real panels: extended keys in input fields, the bounds every key
// keeps, the MFI Tab stops of scrolled lists, the selection entry field,
// and the keys without a current field.
#include <random>

#include "tests/unit/dialog/fixture.h"

namespace {

// Builds START from text into a 20 x 60 window at (1, 1).
WINDOW *panel(u16 mode, const std::string &text, const char *script = "") {
    rz_world(mode, script);
    rz_library({{"START.UIA", text}});
    WINDOW *w = rz_window(20, 60, 1, 1, "Keys");
    EXPECT_EQ(MKPANEL("START"), 0);
    SIZEXIT();
    activeWindow = currentWindow = w;
    redrawWindow = 0;
    return w;
}

void cursorOn(WINDOW *w, FLD *f, s16 offset = 0) {
    w->cursorRow = f->row;
    w->cursorCol = (s16)(f->col + offset);
    currentField = f;
    targetField = nullptr;
}

}  // namespace

// Extended keys that reach an input field carry no character: the text
// must not get a NUL, in either presentation, in insert or overtype mode.
TEST(Keys, ExtendedKeysStoreNothing) {
    for (u16 mode : {(u16)0, (u16)MF_MFI})
        for (const char *insert : {"insert off\nkey Enter\n", "insert on\nkey Enter\n"}) {
            WINDOW *w = panel(mode, ":ENTRY 1 Code [ABCD]\n:ENTRY 2 Next [    ]\n", insert);
            GETINPUT();  // takes the insert setting
            FLD *f = FINDFLD(w, 1);
            ASSERT_NE(f, nullptr);
            for (u16 key : {0x8400, 0x9700, 0x1C00, 0x4F00 /* End in MFI */}) {
                if (key == 0x4F00 && !mode)
                    continue;
                cursorOn(w, f, 1);
                DMKEYS(key);
                EXPECT_STREQ(f->text, "ABCD") << "mode " << mode << " " << insert
                                              << " key " << std::hex << key;
            }
        }
}

// Whatever keys come, the cursor stays inside the field it is in, the
// scroll offset inside the hidden part, and the text inside its buffer.
TEST(Keys, NoKeySequenceLeavesTheField) {
    const u16 keys[] = {0x4B00, 0x4D00, 0x4700, 0x4F00, 0x7300, 0x7400, 0x0008,
                        0x5300, 0x6E00, 'x', 'y', ' ', 0x4BE0, 0x4DE0, 0x53E0};
    for (u16 mode : {(u16)0, (u16)MF_MFI}) {
        WINDOW *w = panel(mode,
                          ":ENTRY 1 Long [abcdefghijklmnopqrstuvwxyz0123456789"
                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ]\n",
                          "insert on\nkey Enter\n");
        GETINPUT();
        FLD *f = FINDFLD(w, 1);
        ASSERT_NE(f, nullptr);
        ASSERT_GT(f->hiddenChars, 0);
        size_t length = std::strlen(f->text);
        std::mt19937 random(7);
        cursorOn(w, f);
        for (int i = 0; i < 2000; i++) {
            u16 key = keys[random() % (sizeof keys / sizeof *keys)];
            if (mode && (key == 0x4B00 || key == 0x4D00 || key == 0x0008 ||
                         key == 0x4BE0 || key == 0x4DE0))
                continue;  // the MFI cursor roams the screen on purpose
            currentField = f;
            DMKEYS(key);
            if (targetField)
                cursorOn(w, f);  // the dialog would move there: stay on f
            targetField = nullptr;
            ASSERT_GE(w->cursorCol, f->col) << i;
            ASSERT_LT(w->cursorCol, f->col + f->width) << i;
            ASSERT_GE(f->scrollOffset, 0) << i;
            ASSERT_LE(f->scrollOffset, f->hiddenChars) << i;
            ASSERT_EQ(std::strlen(f->text), length) << i;
        }
    }
}

// The selection entry field is one column wider than its text: typing on
// its last column must not overwrite the text's end.
TEST(Keys, SelectionEntryKeepsItsTextEnd) {
    WINDOW *w = panel(MF_MFI, ":SCHOICE 1 One\n:SCHOICE 2 Two\n");
    FLD *entry = FINDFLD(w, FN_SELENTRY);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->width, 2);
    cursorOn(w, entry);
    DMKEYS('2');
    EXPECT_STREQ(entry->text, "2");
    modeFlags &= (u16)~MF_INHIBIT;
    EXPECT_EQ(w->cursorCol, entry->col + 1);
    DMKEYS('3');                      // the last column: the choice's
    EXPECT_STREQ(entry->text, "2");
    EXPECT_TRUE(modeFlags & MF_INHIBIT);
}

// A scrolled list cell is a Tab stop by the kind of the element it shows,
// not by the element its display field started on.
TEST(Keys, MfiTabStopsReadTheShownCell) {
    WINDOW *w = panel(MF_MFI,
                      ":PANELTITLE List\n:SCRLSELFLD 10\n:BCHOICE Press\n"
                      ":SCHOICE One\n:SCHOICE Two\n:SCHOICE Three\n"
                      ":BCHOICE Four\n:BCHOICE Five\n"
                      ":BCHOICE Six\n:BCHOICE Seven\n:BCHOICE Eight\n"
                      ":BCHOICE Nine\n:BCHOICE Ten\n:BCHOICE Eleven\n"
                      ":BCHOICE Twelve\n:BCHOICE Thirteen\n:BCHOICE Fourteen\n"
                      ":BCHOICE Fifteen\n:BCHOICE Sixteen\n:BCHOICE Seventeen\n"
                      ":BCHOICE Eighteen\n:ENDSELFLD\n");
    FLD *first = FINDFLD(w, 10);
    ASSERT_NE(first, nullptr);
    ARR *a = first->aux;
    ASSERT_GT(a->extraRows, 2);
    a->topRow = 1;                    // the first cell shows "One", a choice
    a->topOffset = (s16)(a->stride + 1);
    w->cursorRow = (s16)(first->row - 1);
    w->cursorCol = 0;
    DMKEYS(0x0009);
    ASSERT_NE(targetField, nullptr);
    EXPECT_NE(targetField, first);
    EXPECT_EQ(targetField->fieldNo, 13);  // the cell that shows "Four"
}

// Without a current field the cursor keys scroll the first viewport's
// array; other keys do nothing.
TEST(Keys, NoCurrentFieldScrollsTheFirstArray) {
    std::string text = ":PANELTITLE Lines\n:CONSTANTTEXT\n";
    for (int i = 1; i <= 40; i++)
        text += "Line " + std::to_string(i) + "\n";
    text += ":ENDTEXT\n";
    WINDOW *w = panel(0, text);
    ARR *a = w->viewports->arrays;
    ASSERT_NE(a, nullptr);
    currentField = nullptr;
    EXPECT_EQ(DMKEYS(0x5000), 0x5000);
    EXPECT_EQ(a->topRow, 1);
    DMKEYS(0x5100);
    EXPECT_EQ(a->topRow, 1 + a->rows - 1);
    DMKEYS(0x7500);
    EXPECT_EQ(a->topRow, a->extraRows);
    DMKEYS(0x4900);
    EXPECT_EQ(a->topRow, a->extraRows - (a->rows - 1));
    s16 top = a->topRow;
    EXPECT_EQ(DMKEYS('x'), 'x');
    EXPECT_EQ(a->topRow, top);
    DMKEYS(0x7700);
    EXPECT_EQ(a->topRow, 0);
}

// A right-aligned field (/T=R) fills from its right end: typed characters
// join the text there and move it left, Backspace on the last character
// takes it and moves the text right; a full field refuses in insert mode.
TEST(Keys, RightAlignedFieldFillsFromTheRight) {
    struct Case {
        const char *what;
        const char *text;
        const char *insert;
        std::vector<u16> keys;
        const char *after;
    };
    const Case cases[] = {
        {"typed in overtype", "     ", "insert off\nkey Enter\n", {'1', '2', '3'}, "  123"},
        {"typed in insert", "     ", "insert on\nkey Enter\n", {'1', '2', '3'}, "  123"},
        {"Backspace takes the last", "  123", "insert off\nkey Enter\n", {0x0008}, "   12"},
        {"and the next", "  123", "insert off\nkey Enter\n", {0x0008, 0x0008, '9'}, "   19"},
        {"full, insert: refused", "12345", "insert on\nkey Enter\n", {'6'}, "12345"},
        {"full, overtype: the last replaced", "12345", "insert off\nkey Enter\n", {'6'},
         "12346"},
    };
    for (u16 mode : {(u16)0, (u16)MF_MFI})
        for (const Case &c : cases) {
            if (mode == MF_MFI && c.keys[0] == 0x0008)
                continue; // Backspace deletes nothing in the MFI presentation
            SCOPED_TRACE(std::string(c.what) + (mode ? " (MFI)" : ""));
            WINDOW *w = panel(mode, std::string(":ENTRY 1 Sum [") + c.text + "]/T=R\n",
                              c.insert);
            GETINPUT();  // takes the insert setting
            FLD *f = FINDFLD(w, 1);
            ASSERT_NE(f, nullptr);
            for (u16 key : c.keys) {
                cursorOn(w, f, (s16)(f->width - 1));
                if (mode == MF_MFI)
                    MFIKEYS(key);
                else
                    DMKEYS(key);
            }
            EXPECT_STREQ(f->text, c.after);
            // (In the MFI presentation a character stored without filling
            // from the right moves the cursor on, as a terminal does.)
            if (mode == 0) {
                EXPECT_EQ(w->cursorCol, f->col + f->width - 1);
            }
        }
}

// With the cursor on an empty place of the panel (no current field) and
// no array to scroll, only F6, F18 and F10 do something: the first two
// move to the next area, F10 into the action bar.
TEST(Keys, NoCurrentFieldNoArrayOnlyTheAreaKeys) {
    WINDOW *w = panel(0, ":ACTIONBAR\n:ACTION 10 File\n:SCHOICE 11 Open\n:ENDACTIONBAR\n"
                         ":PANELTITLE Empty place\n:ENTRY 1 Name [    ]\n"
                         ":COMMON\n:ACTION 2 F2=Two\n:ENDCOMMON\n");
    ASSERT_EQ(w->viewports->arrays, nullptr);
    FLD *name = FINDFLD(w, 1);
    ASSERT_NE(name, nullptr);
    const s16 row = (s16)(name->row + 2), col = 3;  // a blank cell of the body
    const struct {
        u16 key;
        s16 to;  // the field number the move aims at, 0 none
    } cases[] = {
        {0x4800, 0}, {0x5000, 0}, {0x4B00, 0}, {0x4D00, 0}, {0x0009, 0},
        {0x0F00, 0}, {0x4700, 0}, {0x4F00, 0}, {0x4900, 0}, {0x5100, 0},
        {0x0008, 0}, {0x5300, 0}, {'x', 0},    {0x7700, 0}, {0x7500, 0},
        {0x4000, 2}, {0x5900, 2}, {0x4400, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << std::hex << c.key);
        w->cursorRow = row;
        w->cursorCol = col;
        currentField = nullptr;
        currentViewport = QVIEWPRT(w, row, col);
        ASSERT_NE(currentViewport, nullptr);
        ASSERT_EQ(QFIELD(row, col), nullptr);
        targetField = nullptr;
        EXPECT_EQ(DMKEYS(c.key), c.key);
        EXPECT_EQ(w->cursorRow, row);
        EXPECT_EQ(w->cursorCol, col);
        EXPECT_STREQ(name->text, "    ");
        if (c.to == 0) {
            EXPECT_EQ(targetField, nullptr);
        } else {
            ASSERT_NE(targetField, nullptr);
            EXPECT_EQ(targetField->fieldNo, c.to);
        }
    }
}
