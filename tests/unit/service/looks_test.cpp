// What the terminal shows beyond the cells: which windows have the focus,
// and the shadow each window casts onto what lies beneath.
#include <gtest/gtest.h>

#include "service/svcint.h"
#include "service/testing.h"

namespace {

SVCTAB t;
u8 look[SCR_ROWS][SCR_COLS];

class Looks : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0); }
};

TEST_F(Looks, OnlyTheActiveWindowAndItsPullDownHaveTheFocus) {
    WINDOW *main = t.MKWINDOW(SCR_ROWS, SCR_COLS, "MAIN", nullptr, 0);
    WINDOW *pop = t.MKWINDOW(5, 20, "POP", nullptr, 0);
    pop->row = 4;
    pop->col = 10;
    svcState.activeWin = pop;
    svc_looks_compute(look);
    EXPECT_EQ(look[4][10], 0);
    EXPECT_EQ(look[8][29], 0);
    EXPECT_EQ(look[0][0], LK_IDLE);
    EXPECT_EQ(svc_look_code(SC_FRAME, look[0][0]), SC_IDLEFRAME);
    EXPECT_EQ(svc_look_code(SC_TITLE, look[0][0]), SC_IDLETITLE);
    EXPECT_EQ(svc_look_code(SC_ICON, look[0][0]), SC_IDLEICON);
    EXPECT_EQ(svc_look_code(SC_FRAME, look[4][10]), SC_FRAME);
    // only the frame and title change: text keeps its code
    EXPECT_EQ(svc_look_code(7, LK_IDLE), 7);

    // a pull-down shares the focus with the window it hangs from
    pop->winFlags |= WF_PULLDOWN;
    pop->owner = main;
    svc_looks_compute(look);
    EXPECT_EQ(look[0][0], 0);
    EXPECT_EQ(look[4][10], 0);
}

TEST_F(Looks, AWindowCastsItsShadowRightAndBelowButAFullScreenOneDoesNot) {
    t.MKWINDOW(SCR_ROWS, SCR_COLS, "MAIN", nullptr, 0);
    svc_looks_compute(look);
    for (int r = 0; r < SCR_ROWS; r++)
        for (int c = 0; c < SCR_COLS; c++)
            ASSERT_EQ(look[r][c] & LK_SHADOW, 0) << r << "," << c;

    WINDOW *pop = t.MKWINDOW(5, 20, "POP", nullptr, 0);
    pop->row = 4;
    pop->col = 10;
    svcState.activeWin = pop;
    svc_looks_compute(look);
    EXPECT_EQ(look[4][30] & LK_SHADOW, 0);  // the row of the title stays lit
    EXPECT_EQ(look[5][30] & LK_SHADOW, LK_SHADOW);
    EXPECT_EQ(look[5][31] & LK_SHADOW, LK_SHADOW);
    EXPECT_EQ(look[5][32] & LK_SHADOW, 0);
    EXPECT_EQ(look[9][11] & LK_SHADOW, 0);
    EXPECT_EQ(look[9][12] & LK_SHADOW, LK_SHADOW);
    EXPECT_EQ(look[9][31] & LK_SHADOW, LK_SHADOW);
    EXPECT_EQ(look[10][12] & LK_SHADOW, 0);
    EXPECT_EQ(look[6][15] & LK_SHADOW, 0);  // nothing inside the window

    // at the edge of the screen the shadow is cut, never written past it
    pop->row = SCR_ROWS - 5;
    pop->col = SCR_COLS - 20;
    svc_looks_compute(look);
    EXPECT_EQ(look[SCR_ROWS - 1][SCR_COLS - 1] & LK_SHADOW, 0);
}

} // namespace
