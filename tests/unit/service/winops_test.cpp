// The pointer's window operations in headless runs: moving by the title
// line, resizing by the frame, to the back, full screen and back; the
// layout callback only where the size changes for the user; windows
// always left where their title line can be reached.
#include <gtest/gtest.h>

#include <string>

#include "service/testing.h"

namespace {

SVCTAB t;
int layouts;

void count_layout(void) {
    layouts++;
}

struct Geo {
    int row, col, height, width;
};

void expect_geo(const WINDOW *w, Geo g) {
    EXPECT_EQ(w->row, g.row);
    EXPECT_EQ(w->col, g.col);
    EXPECT_EQ(w->height, g.height);
    EXPECT_EQ(w->width, g.width);
}

// The main window of 16 x 50 at 4, 15 with a pop-up it owns, the record
// naming it as top window, and the press of the script taken.
struct Scene {
    WINDOW *main, *pop;
    INEVENT e{};
};

// One scene at a time: the service keeps the address of its record.
Scene S;

Scene &scene(const char *script) {
    layouts = 0;
    EXPECT_EQ(SVCTESTBIND(&t, script, 0), 0);
    Scene &s = S;
    s = Scene{};
    s.main = t.MKWINDOW(16, 50, "MAIN", count_layout, 0);
    s.main->row = 4;
    s.main->col = 15;
    s.pop = t.MKWINDOW(5, 20, "", count_layout, 0x30);
    s.pop->owner = s.main;
    s.pop->row = 3;
    s.pop->col = 4;
    s.e.activeWindow = s.pop;
    s.e.topWindow = s.main;
    t.GETEVENT(&s.e, 0);
    EXPECT_EQ(layouts, 0); // never while windows are made
    return s;
}

bool title_reachable(const WINDOW *w) {
    int title = w->row + 1;
    return title >= 0 && title < 25 && w->col + 4 < 80 && w->col + w->width - 8 >= 0;
}

TEST(WinOps, TbdragMovesTheWindowAndItsOwnedWindowsOnRelease) {
    Scene &s = scene("press 5 30\nmove 7 33\nhold 2\nmove 10 35\nrelease 10 35\n");
    t.TBDRAG();
    expect_geo(s.main, {9, 20, 16, 50});
    expect_geo(s.pop, {3, 4, 5, 20}); // relative: it followed
    EXPECT_EQ(layouts, 0);
    // No outline is left behind.
    for (int r = 0; r < 25; r++)
        for (int c = 0; c < 80; c++)
            ASSERT_EQ(SVCCELLAT(r, c)->marks, 0);
}

TEST(WinOps, TbdragKeepsTheTitleLineInReach) {
    const char *scripts[] = {
        "press 5 30\nmove 0 0\nrelease 0 0\n",
        "press 5 19\nmove 24 79\nrelease 24 79\n",
        "press 5 60\nmove 24 0\nrelease 24 0\n",
        "press 5 15\nmove 0 79\nrelease 0 79\n",
    };
    for (const char *sc : scripts) {
        Scene &s = scene(sc);
        t.TBDRAG();
        EXPECT_TRUE(title_reachable(s.main)) << sc << s.main->row << "," << s.main->col;
    }
}

TEST(WinOps, EscDuringADragLeavesTheWindowWhereItWas) {
    Scene &s = scene("press 5 30\nmove 12 40\nkey Esc\n");
    t.TBDRAG();
    expect_geo(s.main, {4, 15, 16, 50});
}

TEST(WinOps, BordragResizesByItsEdgesAndThenLaysOut) {
    // Bottom-right corner: edges 4 + 2.
    Scene &s = scene("press 19 64\nmove 22 70\nrelease 22 70\n");
    t.BORDRAG(6);
    expect_geo(s.main, {4, 15, 19, 56});
    EXPECT_EQ(layouts, 1);

    // Top-left corner dragged past the other corner: the minimum size.
    scene("press 4 15\nmove 24 79\nrelease 24 79\n");
    t.BORDRAG(9);
    expect_geo(s.main, {16, 53, 4, 12});
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(title_reachable(s.main));

    // The left edge alone.
    scene("press 10 15\nmove 10 5\nrelease 10 5\n");
    t.BORDRAG(8);
    expect_geo(s.main, {4, 5, 16, 60});

    // The top edge to the top of the screen.
    scene("press 4 30\nmove 0 30\nrelease 0 30\n");
    t.BORDRAG(1);
    expect_geo(s.main, {0, 15, 20, 50});
}

TEST(WinOps, BordragWithoutAChangeOfSizeDoesNotLayOut) {
    Scene &s = scene("press 19 30\nmove 20 30\nmove 19 30\nrelease 19 30\n");
    t.BORDRAG(4);
    expect_geo(s.main, {4, 15, 16, 50});
    EXPECT_EQ(layouts, 0);
}

TEST(WinOps, TbiconlSendsTheWindowWithItsOwnWindowsToTheBack) {
    Scene &s = scene("key Enter\n");
    WINDOW *other = t.MKWINDOW(5, 20, "OTHER", count_layout, 0);
    t.TBICONL();
    EXPECT_EQ(t.TOPWIN(254, 255), other);
    EXPECT_EQ(other->below, s.pop);
    EXPECT_EQ(s.pop->below, s.main);
    EXPECT_EQ(s.main->below, nullptr);
    EXPECT_EQ(layouts, 0);
}

TEST(WinOps, TbiconrTogglesTheFullScreenAndLaysOutEachTime) {
    Scene &s = scene("key Enter\n");
    t.TBICONR();
    expect_geo(s.main, {0, 0, 25, 80});
    EXPECT_EQ(layouts, 1);
    EXPECT_TRUE(title_reachable(s.main));
    t.TBICONR();
    expect_geo(s.main, {4, 15, 16, 50});
    EXPECT_EQ(layouts, 2);
}

TEST(WinOps, TheRightIconShowsWhetherItWillRestore) {
    Scene &s = scene("key Enter\n");
    t.PAINTWIN(s.main);
    t.WINDECOR(s.main, 0);
    // Columns width-4 .. width-2 of the title line.
    unsigned full = SVCCELLAT(5, 15 + 47)->ch;
    t.TBICONR();
    t.PAINTWIN(s.main);
    t.WINDECOR(s.main, 0);
    EXPECT_NE(SVCCELLAT(1, 77)->ch, full);
}

} // namespace
