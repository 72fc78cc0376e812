// A :WINDOW or a :POPUP is never where the user cannot see it: one off the screen is moved onto it, one larger than the screen is
// made as large as the screen, and the dialog then runs in it.
#include <gtest/gtest.h>

#include <string>

#include "service/testing.h"
#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

struct Geometry {
    const char *what;
    u16 mode;
    const char *rule;
    s16 row, col, height, width; // on the screen
};

const Geometry geometries[] = {
    {"a window far away", 0, ":WINDOW \"40 90 50 200 SMALL Far away\"", 0, 0, 25, 80},
    {"a window partly off the bottom right", 0, ":WINDOW \"20 60 10 30 SMALL Part\"", 15,
     50, 10, 30},
    {"a window just off the right edge", 0, ":WINDOW \"2 51 10 30 SMALL Right\"", 2, 50,
     10, 30},
    {"a window that fits stays where it was put", 0, ":WINDOW \"3 8 10 30 SMALL Fits\"", 3,
     8, 10, 30},
    {"a window of the whole screen", 0, ":WINDOW \"0 0 25 80 SMALL Whole\"", 0, 0, 25, 80},
    {"a help window far away, CUA", MF_CUA, ":WINDOW \"30 85 12 40 SMALL Help\"", 13, 40,
     12, 40},
    {"a pop-up far away", 0, ":POPUP \"40 90 8 30 SMALL\"", 16, 50, 8, 30},
    {"a pop-up larger than the screen", 0, ":POPUP \"40 90 50 200 SMALL\"", 0, 0, 25, 80},
    {"a pop-up at the cursor, too large", 0, ":POPUP \"0 0 30 90 SMALL\"", 0, 0, 25, 80},
};

TEST(Onscreen, WindowsOfTheActionsLieOnTheScreen) {
    for (const Geometry &g : geometries) {
        SCOPED_TRACE(g.what);
        rz_world(g.mode, "key F2\nkey F3\n");
        std::string first = std::string(":ENTRY 1 Name[    ]\n:PROCESS\n:IFKEY F2 ") + g.rule +
                            "\n:IFKEY F3 :QUIT\n:ENDPANEL\n";
        rz_library({{"FIRST.UIA", first},
                    {"SMALL.UIA", ":ENTRY 1 Small[    ]\n:PROCESS\n:IFKEY F3 :QUIT\n:ENDPANEL\n"}});
        WINDOW *main = rz_window(16, 50, 4, 15, "MAIN");
        mainWindow = main;
        ASSERT_EQ(MKPANEL("FIRST"), 0);
        SIZEXIT();
        activeWindow = currentWindow = main;
        PROCESS(); // F2 opens the window
        WINDOW *w = svc.TOPWIN(254, 255);
        ASSERT_NE(w, main);
        s16 r = 0, c = 0;
        ABSCOORD(w, &r, &c);
        EXPECT_EQ(r, g.row);
        EXPECT_EQ(c, g.col);
        EXPECT_EQ(w->height, g.height);
        EXPECT_EQ(w->width, g.width);
        // The dialog runs in it: F3 leaves it.
        activeWindow = currentWindow = w;
        PROCESS();
        EXPECT_EQ(svc.TOPWIN(254, 255), main);
    }
}

} // namespace
