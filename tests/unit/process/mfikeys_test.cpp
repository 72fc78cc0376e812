// MFIKEYS: the cursor wrapping at the screen's edges; typing refused where
// nothing may change, Delete, and PgDn at a list's end; and, with a
// pull-down open, Tab and Backtab reaching the other choices of the action
// bar through the bar-choice table, also after the window beneath has been
// laid out again (outside pull-downs the table is not used).
#include <gtest/gtest.h>

#include <string>

#include "core/dmstate.h"
#include "core/event.h"
#include "core/modes.h"
#include "core/queries.h"
#include "core/windows.h"
#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "tests/support/world.h"

namespace {

const char *const BAR = ":ACTIONBAR\n"
                        ":ACTION 10 File\n"
                        ":SCHOICE 11 Open\n"
                        ":SCHOICE 12 Save\n"
                        ":ACTION 20 Edit\n"
                        ":SCHOICE 21 Copy\n"
                        ":ENDACTIONBAR\n"
                        ":PANELTITLE Bar\n"
                        ":ENTRY 1 Name [    ]\n"
                        ":PROCESS\n"
                        ":IFKEY F3 :QUIT\n"
                        ":ENDPANEL\n";

// START in a full-screen main window of the MFI presentation; null when
// the panel does not build.
WINDOW *startPanel(const std::string &text, const std::string &script = "") {
    rz_world(MF_MFI, script.c_str());
    rz_library({{"START.UIA", text}});
    WINDOW *w = rz_window(27, 82, -2, -1, "Start a Program");
    if (MKPANEL("START") != 0)
        return nullptr;
    SIZEXIT();
    return w;
}

struct MfiBar : ::testing::Test {
    WINDOW *main = nullptr;

    void SetUp() override {
        main = startPanel(BAR);
        ASSERT_NE(main, nullptr);
        mainWindow = main;
    }

    // The pull-down of File, opened as the dialog opens it: the table
    // holds the other bar choice first.
    WINDOW *openFile(s16 *editRow, s16 *editCol) {
        FLD *file = FINDFLD(main, 10), *edit = FINDFLD(main, 20);
        EXPECT_TRUE(file && edit);
        *editRow = edit->row;
        *editCol = edit->col;
        ABSCOORD(main, editRow, editCol);
        barChoiceTable[0] = BARCHOICE{*editRow, *editCol, edit};
        currentWindow = activeWindow = main;
        targetField = MKPULLDN(file);
        return activeWindow;
    }
};

TEST_F(MfiBar, BacktabReachesTheBarAfterANewLayout) {
    s16 er, ec;
    WINDOW *pd = openFile(&er, &ec);
    ASSERT_TRUE(pd->winFlags & WF_PULLDOWN);
    // A layout while the pull-down is open makes the bar's fields anew
    // (the one the table was filled from is released) and the pull-down
    // is opened again.
    SIZEXIT();
    pd = activeWindow;
    ASSERT_TRUE(pd->winFlags & WF_PULLDOWN);
    // Backtab from the first row finds no stop before the cursor and
    // wraps: the bar choice before the cursor takes it.
    pd->cursorRow = 1;
    pd->cursorCol = 30;
    currentWindow = pd;
    MFIKEYS(0x0F00);
    s16 r = pd->cursorRow, c = pd->cursorCol;
    ABSCOORD(pd, &r, &c);
    EXPECT_EQ(r, er);
    EXPECT_EQ(c, ec);
    EXPECT_EQ(targetField, nullptr);
}

TEST_F(MfiBar, TheTableIsNotUsedOutsidePullDowns) {
    s16 er, ec;
    openFile(&er, &ec);
    // The pull-down goes by a way that does not clear the table.
    RMWINDOW(activeWindow);
    ASSERT_EQ(activeWindow, main);
    SIZEXIT();
    // Tab after the last stop of the window wraps to its first stop, not
    // to a bar choice left in the table.
    main->cursorRow = 20;
    main->cursorCol = 70;
    currentWindow = main;
    MFIKEYS(0x0009);
    ASSERT_NE(targetField, nullptr);
    EXPECT_EQ(targetField, FINDFLD(main, 10));
    EXPECT_EQ(main->cursorRow, 20);
    EXPECT_EQ(main->cursorCol, 70);
}

// The MFI screen as a terminal of 24 x 80: the cursor wraps at its edges.
TEST(MfiKeys, TheCursorWrapsAtTheScreensEdges) {
    const struct {
        u16 key;
        s16 fromRow, fromCol, toRow, toCol;  // screen cells
    } cases[] = {
        {0x4D00, 23, 79, 0, 0},  {0x4B00, 0, 0, 23, 79},  {0x4800, 0, 7, 23, 7},
        {0x5000, 23, 7, 0, 7},   {0x4D00, 5, 79, 6, 0},   {0x4B00, 5, 0, 4, 79},
        {0x0008, 0, 0, 23, 79},  {0x4DE0, 23, 79, 0, 0},  {0x48E0, 0, 7, 23, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.key << std::dec << " from "
                                        << c.fromRow << "," << c.fromCol);
        WINDOW *w = startPanel(":PANELTITLE Wrap\n:ENTRY 1 Code [ABCD]\n");
        ASSERT_NE(w, nullptr);
        w->cursorRow = (s16)(c.fromRow + 2);
        w->cursorCol = (s16)(c.fromCol + 1);
        MFIKEYS(c.key);
        s16 r = w->cursorRow, col = w->cursorCol;
        ABSCOORD(w, &r, &col);
        EXPECT_EQ(r, c.toRow);
        EXPECT_EQ(col, c.toCol);
    }
}

// Typing where nothing may change raises the input-inhibited signal and
// leaves text and cursor alone; Delete closes the gap with a blank; PgDn
// at the list's last rows does not scroll.
TEST(MfiKeys, RefusedAndEditingKeys) {
    const char *const PANEL = ":PANELTITLE Typing\n:TEXT Read only\n"
                              ":ENTRY 1 Full [ABCD]\n:ENTRY 2 Part [ABC ]\n";
    const struct {
        const char *what, *insert;
        s16 field;   // 0: the text line
        s16 offset;  // cursor column inside the field
        u16 key;
        const char *text;  // the field's text afterwards
        bool inhibited;
        s16 moved;   // columns the cursor moved
    } cases[] = {
        {"insert into a full field", "insert on", 1, 1, 'X', "ABCD", true, 0},
        {"insert into a field with room", "insert on", 2, 1, 'X', "AXBC", false, 1},
        {"overtype into a full field", "insert off", 1, 1, 'X', "AXCD", false, 1},
        {"a character on a text", "insert off", 0, 2, 'X', " Read only", true, 0},
        {"Delete on the B of ABC", "insert off", 2, 1, 0x5300, "AC  ", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WINDOW *w = startPanel(PANEL, std::string(c.insert) + "\nkey Enter\n");
        ASSERT_NE(w, nullptr);
        GETINPUT();  // takes the insert setting
        modeFlags &= (u16)~MF_INHIBIT;
        FLD *f = c.field ? FINDFLD(w, c.field) : nullptr;
        if (!f)
            for (VPB *v = w->viewports; v && !f; v = v->next)
                for (FLD *g = v->fields; g && !f; g = g->next)
                    if (g->type == 23)
                        f = g;
        ASSERT_NE(f, nullptr);
        w->cursorRow = f->row;
        w->cursorCol = (s16)(f->col + c.offset);
        MFIKEYS(c.key);
        EXPECT_STREQ(f->text, c.text);
        EXPECT_EQ((modeFlags & MF_INHIBIT) != 0, c.inhibited);
        EXPECT_EQ(w->cursorRow, f->row);
        EXPECT_EQ(w->cursorCol, f->col + c.offset + c.moved);
    }
}

TEST(MfiKeys, PgDnAtTheLastRowsDoesNotScroll) {
    std::string list = ":PANELTITLE List\n:SCRLSELFLD 10\n";
    for (int i = 1; i <= 30; i++)
        list += ":SCHOICE Item " + std::to_string(i) + "\n";
    list += ":ENDSELFLD\n";
    WINDOW *w = startPanel(list);
    ASSERT_NE(w, nullptr);
    FLD *first = FINDFLD(w, 10);
    ASSERT_NE(first, nullptr);
    ARR *a = first->aux;
    ASSERT_GT(a->extraRows, 0);
    w->cursorRow = first->row;
    w->cursorCol = (s16)(first->col + 3);
    MFIKEYS(0x5100);
    EXPECT_EQ(a->topRow, a->rows - 1 < a->extraRows ? a->rows - 1 : a->extraRows);
    EXPECT_GT(a->topRow, 0);
    while (a->topRow < a->extraRows)
        MFIKEYS(0x5100);
    s16 offset = a->topOffset;
    MFIKEYS(0x5100);
    EXPECT_EQ(a->topRow, a->extraRows);
    EXPECT_EQ(a->topOffset, offset);
    MFIKEYS(0x4900);  // PgUp goes back a page, at most to the top
    s16 back = (s16)(a->extraRows - (a->rows - 1));
    EXPECT_EQ(a->topRow, back > 0 ? back : 0);
    EXPECT_LT(a->topRow, a->extraRows);
}

} // namespace
