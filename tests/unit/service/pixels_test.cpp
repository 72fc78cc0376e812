// The pixel operations as cell marks, for both row heights: the lines the
// drawing routines make (mnemonic underline, entry box, separator, push
// button, slider, cursor rectangle) and the toggled outline.
#include <gtest/gtest.h>

#include "service/testing.h"

namespace {

SVCTAB t;

u16 marks(int r, int c) {
    return SVCCELLAT(r, c)->marks;
}

// A screen-sized window drawn into, so that the lines may mark anywhere.
WINDOW *screen_window() {
    WINDOW *w = t.MKWINDOW(25, 80, "S", nullptr, 0);
    t.PAINTWIN(w);
    return w;
}

class Pixels : public ::testing::TestWithParam<int> {
  protected:
    int rh = 14;
    void SetUp() override {
        rh = GetParam();
        ASSERT_EQ(SVCTESTBIND(&t, "", rh == 8 ? 0x0001 : 0), 0);
        screen_window();
    }
};

TEST_P(Pixels, HlineMarksByThePixelRowInTheCell) {
    // Mnemonic: the bottom pixel row of one cell.
    t.HLINE((s16)(4 * rh - 1), 10 * 8, 8, 0);
    EXPECT_EQ(marks(3, 10), CM_UNDERLINE);
    EXPECT_EQ(marks(3, 9), 0);
    EXPECT_EQ(marks(3, 11), 0);
    // Box top: the top pixel row.
    t.HLINE((s16)(5 * rh), 20 * 8, 3 * 8, 0);
    for (int c = 20; c < 23; c++)
        EXPECT_EQ(marks(5, c), CM_OVERLINE) << c;
    EXPECT_EQ(marks(5, 23), 0);
    // Separator of a pull-down: the middle row, from 6 pixels left of the
    // field to past its right end.
    int col = 30, width = 5;
    t.HLINE((s16)(7 * rh + rh / 2), (s16)(col * 8 - 6), (s16)(width * 8 + 10), 0);
    for (int c = col - 1; c <= col + width; c++)
        EXPECT_EQ(marks(7, c), CM_MIDLINE) << c;
    EXPECT_EQ(marks(7, col - 2), 0);
    EXPECT_EQ(marks(7, col + width + 1), 0);
}

TEST_P(Pixels, TheSliderMarksTheCellsItMostlyFills) {
    // A shaft of 6 rows at column 40; a slider of 2.5 rows from row 11 + 3 px.
    int top = 10 * rh, p = rh + 3, s = 2 * rh + rh / 2;
    for (int y = top + p + s - 1; y >= top + p; y--)
        t.HLINE((s16)y, 40 * 8 + 2, 12, 0);
    EXPECT_EQ(marks(10, 40), 0);
    EXPECT_EQ(marks(11, 40), CM_SLIDER);
    EXPECT_EQ(marks(12, 40), CM_SLIDER);
    // row 13 holds s - (2 * rh - 3) pixel rows of the slider
    int last = s - (2 * rh - 3);
    EXPECT_EQ(marks(13, 40), 2 * last >= rh ? CM_SLIDER : 0);
    EXPECT_EQ(marks(14, 40), 0);
    // the slider fills both cells of the shaft, and no more
    EXPECT_EQ(marks(11, 41), CM_SLIDER);
    EXPECT_EQ(marks(11, 42), 0);
    EXPECT_EQ(marks(11, 39), 0);
}

TEST_P(Pixels, VlineFillrectAndTheEntryBox) {
    // The box of an entry field of 6 cells at row 2, column 10.
    int y = 2 * rh, x = 10 * 8, w = 6;
    t.HLINE((s16)y, (s16)x, (s16)(w * 8), 0);
    t.HLINE((s16)(y + rh - 1), (s16)x, (s16)(w * 8), 0);
    t.VLINE((s16)y, (s16)x, (s16)rh, 0);
    t.VLINE((s16)y, (s16)(x + w * 8), (s16)rh, 0);
    EXPECT_EQ(marks(2, 10), CM_OVERLINE | CM_UNDERLINE | CM_LEFTBAR);
    EXPECT_EQ(marks(2, 15), CM_OVERLINE | CM_UNDERLINE);
    EXPECT_EQ(marks(2, 16), CM_LEFTBAR);
    EXPECT_EQ(marks(1, 10), 0);
    EXPECT_EQ(marks(3, 10), 0);
    // A line on the right edge of a cell.
    t.VLINE((s16)(5 * rh), 8 * 8 + 7, (s16)(2 * rh), 0);
    EXPECT_EQ(marks(5, 8), CM_RIGHTBAR);
    EXPECT_EQ(marks(6, 8), CM_RIGHTBAR);
    EXPECT_EQ(marks(7, 8), 0);
    // The cursor rectangle of a field of 4 cells.
    t.FILLRECT((s16)(9 * rh), 30 * 8, (s16)(rh - 1), 4 * 8 - 1, 0);
    for (int c = 29; c <= 34; c++)
        EXPECT_EQ(marks(9, c), c >= 30 && c <= 33 ? CM_CURSOR : 0) << c;
    EXPECT_EQ(marks(10, 30), 0);
}

TEST_P(Pixels, XorboxTogglesTheBorderCells) {
    // A slider outline: 16 pixels wide, 3 rows high.
    t.XORBOX((s16)(4 * rh), 50 * 8, (s16)(3 * rh), 16);
    for (int r = 4; r <= 6; r++)
        for (int c = 50; c <= 51; c++)
            EXPECT_EQ(marks(r, c), CM_OUTLINE) << r << "," << c;
    t.XORBOX((s16)(10 * rh), 10 * 8, (s16)(4 * rh), 5 * 8);
    EXPECT_EQ(marks(10, 12), CM_OUTLINE);
    EXPECT_EQ(marks(11, 10), CM_OUTLINE);
    EXPECT_EQ(marks(11, 12), 0); // inside
    EXPECT_EQ(marks(13, 14), CM_OUTLINE);
    // Drawn again, it is gone.
    t.XORBOX((s16)(4 * rh), 50 * 8, (s16)(3 * rh), 16);
    t.XORBOX((s16)(10 * rh), 10 * 8, (s16)(4 * rh), 5 * 8);
    for (int r = 0; r < 25; r++)
        for (int c = 0; c < 80; c++)
            ASSERT_EQ(marks(r, c), 0) << r << "," << c;
}

TEST_P(Pixels, LinesOffTheScreenOrUnderAnotherWindowMarkNothing) {
    t.HLINE(-1, -40, 20, 0);
    t.HLINE((s16)(25 * rh), 0, 640, 0);
    t.FILLRECT((s16)(24 * rh), 79 * 8, (s16)(3 * rh), 64, 0);
    EXPECT_EQ(marks(24, 79), CM_CURSOR);
    // Lines go to the window drawn into last: not onto a window above it.
    WINDOW *low = t.TOPWIN(254, 255);
    WINDOW *high = t.MKWINDOW(5, 10, "H", nullptr, 0);
    high->row = 10;
    high->col = 10;
    t.PAINTWIN(high);
    t.FILLCELL(low, 12, 1, 40, 23, 'x');
    t.HLINE((s16)(13 * rh - 1), 8, 40 * 8, 0);
    EXPECT_EQ(marks(12, 9), CM_UNDERLINE);
    EXPECT_EQ(marks(12, 12), 0);
    EXPECT_EQ(marks(12, 20), CM_UNDERLINE);
}

INSTANTIATE_TEST_SUITE_P(RowHeights, Pixels, ::testing::Values(14, 8));

} // namespace
