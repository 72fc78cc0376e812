// GETINPUT: presses and releases on the top window's frame and title line
// become window operations of the service reported as key 0x0001, the
// system-menu columns give Shift+Esc, moves inside one cell are dropped,
// and mode flag 0x0200 passes frame presses through.
#include "tests/unit/dialog/fixture.h"

namespace {

// The main window of a small panel at row 4, column 15, 16 x 50: its title
// line is screen row 5, its frame runs from column 15 to column 64.
WINDOW *openMain(u16 mode, const std::string &script) {
    rz_world(mode, script.c_str());
    rz_library({{"START.UIA", ":PANELTITLE Frame\n:ENTRY 1 Name [    ]\n"}});
    WINDOW *w = rz_window(16, 50, 4, 15, "Frame");
    EXPECT_EQ(MKPANEL("START"), 0);
    SIZEXIT();
    return w;
}

// The event bits but the move to the press's cell, which comes with it.
u16 flags(void) { return (u16)(eventFlags & ~EV_MOVED); }

struct Case {
    const char *what;
    const char *script;
    u16 flags, key;
    s16 row, col, height, width;  // the window afterwards
};

}  // namespace

TEST(GetInput, FrameAndTitlePresses) {
    const Case cases[] = {
        {"system-menu column 2", "press 5 17\n", EV_PRESS | EV_KEY, 0x1C00, 4, 15, 16, 50},
        {"system-menu column 3", "press 5 18\n", EV_PRESS | EV_KEY, 0x1C00, 4, 15, 16, 50},
        {"title column 0 moves", "press 5 15\nmove 7 20\nrelease 7 20\n", EV_KEY, 1, 6, 20, 16, 50},
        {"title column 4 moves", "press 5 19\nmove 3 19\nrelease 3 19\n", EV_KEY, 1, 2, 15, 16, 50},
        {"title column width-7 is inert", "press 5 58\n", EV_PRESS, 0, 4, 15, 16, 50},
        {"top-left corner: edges 9", "press 4 15\nmove 2 13\nrelease 2 13\n", EV_KEY, 1, 2, 13, 18, 52},
        {"bottom-right corner: edges 6", "press 19 64\nmove 20 66\nrelease 20 66\n", EV_KEY, 1, 4, 15, 17, 52},
        {"bottom edge: edges 4", "press 19 30\nmove 17 30\nrelease 17 30\n", EV_KEY, 1, 4, 15, 14, 50},
        {"inside: a plain press", "press 10 30\n", EV_PRESS, 0, 4, 15, 16, 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WINDOW *w = openMain(0, c.script);
        EXPECT_EQ(GETINPUT(), c.key);
        EXPECT_EQ(flags(), c.flags);
        EXPECT_EQ(w->row, c.row);
        EXPECT_EQ(w->col, c.col);
        EXPECT_EQ(w->height, c.height);
        EXPECT_EQ(w->width, c.width);
        EXPECT_FALSE(modeFlags & (MF_WAITING | MF_INHIBIT));
    }
}

// A resize lays the window out again: no dialog pointer may outlive the
// display fields it pointed at.
TEST(GetInput, ResizeForgetsTheDisplayFields) {
    openMain(0, "press 19 64\nmove 20 66\nrelease 20 66\n");
    currentField = targetField = hotChoice = pointerField = FINDFLD(activeWindow, 1);
    currentViewport = activeWindow->viewports;
    ASSERT_NE(currentField, nullptr);
    EXPECT_EQ(GETINPUT(), 1);
    EXPECT_EQ(currentField, nullptr);
    EXPECT_EQ(targetField, nullptr);
    EXPECT_EQ(hotChoice, nullptr);
    EXPECT_EQ(pointerField, nullptr);
    EXPECT_EQ(currentViewport, nullptr);
}

// The right title icons act on a release only after a press on the title.
TEST(GetInput, TitleReleaseOnlyAfterTitlePress) {
    WINDOW *w = openMain(0, "press 5 62\nrelease 5 62\n");
    GETINPUT();                       // the press: nothing
    EXPECT_EQ(flags(), EV_PRESS);
    // the release: the window fills the screen
    EXPECT_EQ(GETINPUT(), 1);
    EXPECT_EQ(flags(), EV_KEY);
    EXPECT_EQ(w->height, 25);
    EXPECT_EQ(w->width, 80);

    w = openMain(0, "press 10 30\nrelease 5 62\n");
    GETINPUT();
    EXPECT_EQ(GETINPUT(), 0);
    EXPECT_EQ(flags(), EV_RELEASE);
    EXPECT_EQ(w->height, 16);
}

TEST(GetInput, MovesInsideOneCellAreDropped) {
    openMain(0, "move 10 30\nmove 10 30\nkey Enter\n");
    GETINPUT();
    EXPECT_EQ(eventFlags, EV_MOVED);
    // the second move is never reported
    EXPECT_EQ(GETINPUT(), 0x000D);
    EXPECT_EQ(flags(), EV_KEY);
}

TEST(GetInput, FullScreenModePassesFramePressesThrough) {
    WINDOW *w = openMain(MF_CUA, "press 5 15\nrelease 5 15\n");
    EXPECT_EQ(GETINPUT(), 0);
    EXPECT_EQ(flags(), EV_PRESS);
    EXPECT_EQ(w->row, 4);
}

TEST(GetInput, NoTopWindowIsNoFault) {
    openMain(0, "press 5 15\n");
    topWindow = nullptr;
    GETINPUT();
    EXPECT_EQ(flags(), EV_PRESS);
}

TEST(RespTime, ShownOnlyInMfiMode) {
    rz_world(0);
    RESPTIME();
    EXPECT_EQ(rz_row(24).find("System-Inhibited"), std::string::npos);
    rz_world(MF_MFI);
    u32 before = svc.GETTICKS();
    RESPTIME();
    EXPECT_GE(svc.GETTICKS() - before, 18u);
    EXPECT_FALSE(modeFlags & MF_INHIBIT);
    EXPECT_EQ(rz_row(24).find("System-Inhibited"), std::string::npos);
}
