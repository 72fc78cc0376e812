// The screen model: what the drawing operations write, and where they may
// not write (outside the frame, off the screen, under a window above).
#include <gtest/gtest.h>

#include <string>

#include "service/testing.h"

namespace {

SVCTAB t;

unsigned ch(int r, int c) {
    return SVCCELLAT(r, c)->ch;
}
unsigned code(int r, int c) {
    return SVCCELLAT(r, c)->code;
}
// Bytes of n cells of a row.
std::string cells(int r, int c, int n) {
    std::string s;
    for (int i = 0; i < n; i++)
        s += (char)SVCCELLAT(r, c + i)->ch;
    return s;
}

WINDOW *win(int h, int w, int row, int col, u16 style = 0) {
    WINDOW *x = t.MKWINDOW((s16)h, (s16)w, "T", nullptr, style);
    x->row = (s16)row;
    x->col = (s16)col;
    return x;
}

class Model : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
        t.CLRSCRN();
    }
};

TEST_F(Model, PuttextWritesExactlyLengthBytesWithCodeAndKind) {
    WINDOW *w = win(5, 20, 3, 10);
    w->kind = 5;
    const char text[] = {'a', 'b', '\0', 'c', 'd', 'e'};
    t.PUTTEXT(w, 2, 4, 4, 0x24, text);
    EXPECT_EQ(ch(5, 14), 'a');
    EXPECT_EQ(ch(5, 15), 'b');
    EXPECT_EQ(ch(5, 16), 0u);     // NUL is kept ...
    EXPECT_EQ(ch(5, 17), 'c');
    EXPECT_EQ(ch(5, 18), ' ');    // ... and nothing past the length
    EXPECT_EQ(code(5, 16), 0x24u);
    EXPECT_EQ(SVCCELLAT(5, 14)->kind, 5);
    EXPECT_EQ(SVCROWTEXT(5).substr(14, 5), "ab c ");  // NUL shows as a blank

    t.FILLCELL(w, 1, 1, 3, 8, '-');
    EXPECT_EQ(SVCROWTEXT(4).substr(11, 4), "--- ");
}

TEST_F(Model, DrawingKeepsToTheFrameAndTheScreen) {
    struct Case {
        int row, col, wrow, wcol, count;
        std::string want; // screen row wrow+row from column 0, 12 cells
        int screenRow;
    } cases[] = {
        // running over the right frame edge: cut at the frame
        {1, 3, 0, 0, 8, "   xxxxx    ", 1},
        // starting left of the frame: only the part inside
        {1, -2, 0, 2, 5, "  xxx       ", 1},
        // a window hanging off the left of the screen
        {0, 0, 0, -3, 6, "xxx         ", 0},
        // rows outside the window draw nothing
        {5, 0, 0, 0, 4, "            ", 5},
        {-1, 0, 1, 0, 4, "            ", 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.col);
        SetUp();
        WINDOW *w = win(5, 8, k.wrow, k.wcol);
        t.FILLCELL(w, (s16)k.row, (s16)k.col, (s16)k.count, 1, 'x');
        EXPECT_EQ(SVCROWTEXT(k.screenRow).substr(0, 12), k.want);
    }
    // Bottom and right of the screen.
    WINDOW *w = win(5, 20, 23, 70);
    t.FILLCELL(w, 1, 0, 20, 1, 'y');
    t.FILLCELL(w, 2, 0, 20, 1, 'y');
    EXPECT_EQ(SVCROWTEXT(24).substr(68), "  yyyyyyyyyy");
}

TEST_F(Model, FullScreenWindowsSitAboveAndLeftOfTheScreen) {
    WINDOW *w = win(27, 82, -2, -1);
    t.PAINTWIN(w);
    // Frame and title line are off the screen: the inside covers it.
    for (int r = 0; r < 24; r++) {
        EXPECT_EQ(ch(r, 0), ' ') << r;
        EXPECT_EQ(ch(r, 79), ' ') << r;
    }
    EXPECT_EQ(ch(24, 0), 0xC4u); // bottom frame line on the last row
    t.PUTTEXT(w, 2, 1, 5, 23, "hello");
    EXPECT_EQ(SVCROWTEXT(0).substr(0, 6), "hello ");
}

TEST_F(Model, AWindowBelowNeverPaintsOverTheOneOnTop) {
    WINDOW *low = win(10, 30, 2, 5);
    WINDOW *high = win(4, 10, 4, 10);
    t.PAINTWIN(low);
    t.PAINTWIN(high);
    t.PUTTEXT(high, 1, 1, 8, 23, "TOPTOPTO");
    // A partial redraw of the lower window across the upper one.
    t.FILLCELL(low, 3, 1, 28, 23, '.');
    EXPECT_EQ(cells(5, 6, 4), "....");
    EXPECT_EQ(cells(5, 10, 10), "\xB3TOPTOPTO\xB3");
    EXPECT_EQ(cells(5, 20, 14), "..............");
    EXPECT_EQ(cells(5, 34, 1), "\xB3");
    t.PAINTWIN(low);
    EXPECT_EQ(ch(5, 11), 'T');
    // Once the upper window is gone, the lower one may draw there.
    t.DELWIN(high);
    t.FILLCELL(low, 3, 1, 28, 23, '.');
    EXPECT_EQ(ch(5, 11), '.');
}

TEST_F(Model, OwnedWindowsDrawRelativeToTheirOwner) {
    WINDOW *a = win(10, 40, 3, 20);
    WINDOW *p = win(4, 10, 2, 5);
    p->owner = a;
    t.PUTTEXT(p, 1, 1, 3, 23, "abc");
    EXPECT_EQ(SVCROWTEXT(6).substr(26, 3), "abc");
}

TEST_F(Model, PutstatWritesOverWindowsPaddedToItsWidth) {
    WINDOW *w = win(25, 80, 0, 0);
    t.PAINTWIN(w);
    t.PUTSTAT(24, 0, 80, 10, "       System-Inhibited");
    std::string row = SVCROWTEXT(24);
    EXPECT_EQ(row, "       System-Inhibited" + std::string(57, ' '));
    EXPECT_EQ(code(24, 79), 10u);
    t.PUTSTAT(24, 75, 80, 10, "abcdefgh");
    EXPECT_EQ(SVCROWTEXT(24).substr(75), "abcde");
}

TEST_F(Model, WritingACharacterClearsTheMarks) {
    WINDOW *w = win(5, 20, 0, 0);
    t.PUTTEXT(w, 1, 1, 3, 7, "abc");
    int rh = 14;
    t.HLINE((s16)(2 * rh - 1), 8, 24, 0);
    t.FILLRECT((s16)rh, 8, (s16)(rh - 1), 23, 0);
    EXPECT_EQ(SVCCELLAT(1, 2)->marks, CM_UNDERLINE | CM_CURSOR);
    t.FILLCELL(w, 1, 2, 1, 7, 'x');
    EXPECT_EQ(SVCCELLAT(1, 2)->marks, 0);
    EXPECT_EQ(SVCCELLAT(1, 1)->marks, CM_UNDERLINE | CM_CURSOR);
    t.CLRSCRN();
    EXPECT_EQ(SVCCELLAT(1, 1)->marks, 0);
    EXPECT_EQ(SVCROWTEXT(1), std::string(80, ' '));
}

TEST_F(Model, TheOpeningScreenStaysUntilTheFirstRepaint) {
    ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    // Row 23 holds the two push buttons over the program's hit area.
    std::string r23 = SVCROWTEXT(23);
    EXPECT_NE(r23.find("Enter"), std::string::npos);
    EXPECT_NE(r23.find("Cancel"), std::string::npos);
    std::string all;
    for (int r = 0; r < 25; r++)
        all += SVCROWTEXT(r);
    EXPECT_NE(all.find("rerizud"), std::string::npos);
    for (int c = 0; c < 80; c++) {
        unsigned x = ch(23, c);
        if (x == 'E') {
            EXPECT_TRUE(c >= 23 && c <= 42) << c;
        }
        if (x == 'C') {
            EXPECT_TRUE(c >= 43 && c <= 60) << c;
        }
    }
    WINDOW *w = win(5, 20, 10, 10);
    t.PAINTWIN(w);
    EXPECT_EQ(SVCROWTEXT(23), std::string(80, ' '));
    EXPECT_EQ(ch(10, 10), 0xDAu);
}

} // namespace
