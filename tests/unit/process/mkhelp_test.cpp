// MKHELP: the help window's width from the help name, its place next to
// the field or the window, the full-screen form, the default help panels
// and a help panel that fails to build.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/world.h"
#include "tests/unit/process/procfix.h"

namespace {

// Opens help over a window titled UNDER and reads the outcome from activeWindow, which MKHELP
// leaves on the window it made. The good help members share this one text, so the tests differ
// only in size, place, style and panel name. The faulty member ends in a message instead of a help
// window.
const char *const HELPTEXT = ":TEXT Some help\n:PROCESS\n:IFKEY F3 :ENDWINDOW\n:ENDPANEL\n";

// Names such as SHORT or PANEL230 have no member here, yet a HELP window is expected for them: the
// width follows from the name alone, whether or not the panel exists.
void helpWorld(u16 mode) {
    rz_world(mode);
    rz_library({{"DEFHELP.UIA", HELPTEXT},
                {"MFIHELP.UIA", HELPTEXT},
                {"PANEL245.UIA", HELPTEXT},
                {"BADHELP.UIA", ":TXET oops\n:ENDPANEL\n"}});
}

// The win values place the window beneath, whose height is fixed at 20; the field values are
// relative to it. The last four are the help window expected on the screen.
struct Place {
    const char *what;
    u16 mode;
    const char *help;  // the field's help name; null: help without a field
    s16 winRow, winCol, winWidth;
    s16 fieldRow, fieldCol;
    s16 row, col, height, width;
};

const Place places[] = {
    {"two digits give the width", 0, "PANEL245", 2, 5, 60, 4, 10, 7, 15, 10, 45},
    {"a short name gives 35", 0, "SHORT", 2, 5, 60, 4, 10, 7, 15, 10, 35},
    {"a 7th character out of 3..8", 0, "PANEL295", 2, 5, 60, 4, 10, 7, 15, 10, 35},
    {"an 8th character that is no digit", 0, "PANEL24X", 2, 5, 60, 4, 10, 7, 15, 10,
     35},
    {"30 is the narrowest", 0, "PANEL230", 2, 5, 60, 4, 10, 7, 15, 10, 30},
    {"asking for more than the screen's width gets the screen's width", 0, "PANEL289", 2,
     5, 60, 4, 10, 7, 0, 10, 80},
    {"above a field on the last rows", 0, "SHORT", 2, 5, 60, 20, 10, 12, 15, 10, 35},
    {"moved left to end at column 80", 0, "SHORT", 2, 5, 60, 4, 60, 7, 45, 10, 35},
    {"without a field: right of the window, moved left", 0, nullptr, 2, 5, 50, 0, 0,
     2, 45, 10, 35},
    {"without a field low on the screen: row 14", 0, nullptr, 18, 5, 20, 0, 0, 14,
     25, 10, 35},
    {"full screen under mode flag 0x10", MF_FULLHELP, "PANEL245", 2, 5, 60, 4, 10,
     -2, -1, 27, 82},
};

TEST(Mkhelp, SizeAndPlace) {
    for (const Place &p : places) {
        SCOPED_TRACE(p.what);
        helpWorld(p.mode);
        WINDOW *under = rz_window(20, p.winWidth, p.winRow, p.winCol, "UNDER");
        // A zeroed field that belongs to no panel is enough, as the rows vary only its row, column
        // and help name.
        FLD field = {};
        field.row = p.fieldRow;
        field.col = p.fieldCol;
        char name[16] = "";
        if (p.help != nullptr) {
            std::strcpy(name, p.help);
            field.help = name;
        }
        EXPECT_EQ(MKHELP(p.help != nullptr ? &field : nullptr), 1);
        WINDOW *w = activeWindow;
        ASSERT_NE(w, under);
        EXPECT_EQ(topWindow, w);
        EXPECT_EQ(currentWindow, w);
        EXPECT_EQ(w->row, p.row);
        EXPECT_EQ(w->col, p.col);
        EXPECT_EQ(w->height, p.height);
        EXPECT_EQ(w->width, p.width);
        EXPECT_STREQ(w->title, "HELP");
        EXPECT_EQ(w->kind, 3);
        EXPECT_EQ(w->owner, nullptr);
    }
}

TEST(Mkhelp, DefaultPanelsAndStyles) {
    struct {
        u16 mode;
        const char *panel;
        u16 flags;
    } rows[] = {{0, "DEFHELP", WF_HELPPOP}, {MF_MFI, "MFIHELP", 0x0030}};
    for (auto r : rows) {
        SCOPED_TRACE(r.panel);
        helpWorld(r.mode);
        rz_window(20, 60, 2, 5, "UNDER");
        FLD plain = {};  // a field without a help name of its own
        plain.row = 3;
        MKHELP(&plain);
        WINDOW *w = activeWindow;
        ASSERT_NE(w->dmfStack, nullptr);
        EXPECT_STREQ(w->dmfStack->name, r.panel);
        // The two masked bits are left out so that the comparison covers the style flags alone.
        EXPECT_EQ(w->winFlags & ~(WF_SERVICE | WF_TEXTCURSOR), r.flags);
    }
}

// The user reads which help panel failed, in a message whose title shows
// no control character, and then the panel error's own message, which
// stays; the help window is gone. With the error editor (mode flag
// 0x0800) the editor stays too.
TEST(Mkhelp, AFaultyHelpPanelEndsInAMessageNamingItsFile) {
    for (u16 mode : {(u16)0, (u16)MF_ERREDIT}) {
        SCOPED_TRACE(mode);
        helpWorld(mode);
        WINDOW *under = rz_window(20, 60, 2, 5, "UNDER");
        FLD field = {};
        char name[] = "BADHELP";
        field.help = name;
        EXPECT_EQ(MKHELP(&field), 1);

        WINDOW *w = activeWindow;
        ASSERT_TRUE(w->winFlags & WF_MSGPOPUP);
        EXPECT_EQ(w->kind, 4);
        EXPECT_EQ(firstLine(w), "Help panel file BADHELP.UIA");
        EXPECT_STREQ(w->title, "Help panel file BADHELP.UIA");
        EXPECT_EQ(w->height, 5); // one line
        // Below it the panel error's message; no help window is left.
        bool errorShown = false;
        for (WINDOW *x = w->below; x != nullptr; x = x->below) {
            EXPECT_NE(x->kind, WK_HELP);
            if ((x->winFlags & WF_MSGPOPUP) && std::strcmp(x->title, "BADTAG") == 0)
                errorShown = true;
        }
        EXPECT_TRUE(errorShown);
        WINDOW *bottom = w;
        while (bottom->below != nullptr)
            bottom = bottom->below;
        EXPECT_EQ(bottom, under);
    }
}

} // namespace
