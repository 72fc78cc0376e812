// MFIKEYS with a pull-down open: Tab and Backtab reach the other choices of
// the action bar through the bar-choice table, also after the window
// beneath has been laid out again; outside pull-downs the table is not
// used.
#include <gtest/gtest.h>

#include "dialog/dialog.h"
#include "layout/layout.h"
#include "panel/panel.h"
#include "process/process.h"
#include "startup/startup.h"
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

struct MfiBar : ::testing::Test {
    WINDOW *main = nullptr;

    void SetUp() override {
        rz_world(MF_MFI);
        rz_library({{"START.UIA", BAR}});
        main = rz_window(27, 82, -2, -1, "Start a Program");
        mainWindow = main;
        ASSERT_EQ(MKPANEL("START"), 0);
        SIZEXIT();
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

} // namespace
