// Frame drags over every kind of window a press can reach: whatever the
// pointer does to the top window's frame, every window's viewports lie
// inside it afterwards, both when the drag is over and after the next
// layout (Enter, F1). A message pop-up keeps the size of its message: its
// frame resizes nothing and the press goes on to the dialog.
#include <string>

#include "core/check.h"
#include "service/keycodes.h"
#include "tests/unit/dialog/fixture.h"

namespace {

const char *const BAR =
    ":ACTIONBAR\n:ACTION 100 File/M=1\n:SCHOICE 101 Open/K=F5\n:SCHOICE 102 Exit/K=Alt+X\n"
    ":ENDACTIONBAR\n:SCHOICE 1 One\n:SCHOICE 2 Two\n"
    ":COMMON\n:ACTION 32000 F1=Help\n:ACTION 32003 F3=Exit\n:ENDCOMMON\n";
const char *const HELP = ":PANELTITLE Help\n:TEXT Some help\n:TEXT More help\n:ENDPANEL\n";

void library(void) {
    rz_library({{"START.UIA", ":PANELTITLE Frame\n:TEXT A line\n:ENTRY 1 Name [    ]\n"},
                {"BAR.UIA", BAR},
                {"POP.UIA", ":TEXT A pop-up panel\n:ENTRY 1 Name [    ]\n"},
                {"DEFHELP.UIA", HELP},
                {"MFIHELP.UIA", HELP}});
}

// The main window as the program makes it, with a panel laid out.
WINDOW *mainWith(const char *panel) {
    WINDOW *w = rz_window(16, 50, 4, 15, "MAIN");
    mainWindow = w;
    EXPECT_EQ(MKPANEL(panel), 0);
    SIZEXIT();
    return w;
}

// Each builder leaves the windows as the program would and returns the
// window whose frame the pointer meets: the top window.
WINDOW *messageOnItsOwn(void) {
    mainWith("START");
    POPUPMSG(MT_INFO, "The message outlived its window\nand has a second line");
    // A panel's failure or its :QUIT takes the window it was shown over.
    RMWINDOW(mainWindow);
    return topWindow;
}

WINDOW *messageOverItsWindow(void) {
    mainWith("START");
    POPUPMSG(MT_INFO, "A message over its window");
    return topWindow;
}

WINDOW *helpWindow(void) {
    mainWith("START");
    MKHELP(nullptr);
    EXPECT_EQ(topWindow->kind, WK_HELP);
    return topWindow;
}

WINDOW *popupPanelOnItsOwn(void) {
    mainWith("START");
    RMWINDOW(mainWindow);
    rz_window(8, 30, 6, 20, nullptr, WS_POPUP);
    EXPECT_EQ(MKPANEL("POP"), 0);
    SIZEXIT();
    return topWindow;
}

WINDOW *underAPulldown(void) {
    WINDOW *w = mainWith("BAR");
    FLD *file = FINDFLD(w, 100);
    EXPECT_NE(file, nullptr);
    EXPECT_NE(MKPULLDN(file), nullptr);
    EXPECT_TRUE(activeWindow->winFlags & WF_PULLDOWN);
    return topWindow;
}

struct Kind {
    const char *what;
    u16 mode;
    s16 keyArea;
    WINDOW *(*build)(void);
    bool resizable;
};

const Kind kinds[] = {
    {"a message pop-up on its own", 0, 2, messageOnItsOwn, false},
    {"a message pop-up on its own without key area", 0, 0, messageOnItsOwn, false},
    {"a message pop-up on its own, MFI", MF_MFI, 2, messageOnItsOwn, false},
    {"the window under a message pop-up", 0, 2, messageOverItsWindow, true},
    {"a help window", 0, 2, helpWindow, true},
    {"a help window, MFI", MF_MFI, 2, helpWindow, true},
    {"a pop-up panel on its own", 0, 2, popupPanelOnItsOwn, true},
    {"the window under an open pull-down", 0, 2, underAPulldown, true},
};

// A drag over the frame of the window top..bottom x left..right (screen
// cells): where it is pressed and where it is let go.
struct Drag {
    const char *what;
    std::string (*script)(int top, int left, int bottom, int right);
};

std::string cells(int r0, int c0, int r1, int c1) {
    const std::string from = std::to_string(r0) + " " + std::to_string(c0);
    const std::string to = std::to_string(r1) + " " + std::to_string(c1);
    return "press " + from + "\nmove " + to + "\nrelease " + to + "\n";
}

const Drag drags[] = {
    {"bottom-right corner up and left, to the smallest size",
     [](int t, int l, int b, int r) { return cells(b, r, t, l); }},
    {"top-left corner down and right, to the smallest size",
     [](int t, int l, int b, int r) { return cells(t, l, b, r); }},
    {"top edge down to the bottom",
     [](int t, int l, int b, int r) { return cells(t, (l + r) / 2, b, (l + r) / 2); }},
    {"bottom edge up by one",
     [](int, int l, int b, int r) { return cells(b, (l + r) / 2, b - 1, (l + r) / 2); }},
    {"left edge over to the right",
     [](int t, int l, int b, int r) { return cells((t + b + 1) / 2, l, (t + b + 1) / 2, r); }},
    {"right edge in by one",
     [](int t, int, int b, int r) { return cells((t + b + 1) / 2, r, (t + b + 1) / 2, r - 1); }},
    {"bottom-right corner out to the screen's corner",
     [](int, int, int b, int r) { return cells(b, r, 24, 79); }},
};

// Every viewport of every window lies inside its window.
void expectInside(const char *when) {
    SCOPED_TRACE(when);
    for (WINDOW *w = svc.TOPWIN(254, 255); w != nullptr; w = w->below)
        for (VPB *vp = w->viewports; vp != nullptr; vp = vp->next) {
            const char *bad = core_checkviewport(vp, w);
            EXPECT_EQ(bad, nullptr) << w->title << ": " << bad;
        }
}

WINDOW *build(const Kind &k, const char *script) {
    rz_world(k.mode, script);
    keyAreaMode = k.keyArea;
    library();
    WINDOW *top = k.build();
    EXPECT_NE(top, nullptr);
    return top;
}

}  // namespace

TEST(FrameDrag, EveryWindowKeepsItsViewportsInside) {
    for (const Kind &k : kinds)
        for (const Drag &d : drags) {
            SCOPED_TRACE(std::string(k.what) + ": " + d.what);
            // A first build gives the frame's cells, a second one takes
            // the drag over them.
            WINDOW *top = build(k, "");
            ASSERT_NE(top, nullptr);
            s16 r = 0, c = 0;
            ABSCOORD(top, &r, &c);
            const std::string script =
                d.script(r, c, r + top->height - 1, c + top->width - 1);
            top = build(k, script.c_str());
            ASSERT_NE(top, nullptr);
            const s16 height = top->height, width = top->width;

            u16 key = GETINPUT();
            if (k.resizable) {
                EXPECT_EQ(key, KEY_WINOP);
                EXPECT_EQ(eventFlags, EV_KEY);
                EXPECT_TRUE(top->height != height || top->width != width);
            } else {
                // The press reaches the dialog as it came; its frame has
                // nothing under it.
                EXPECT_EQ(key, 0);
                EXPECT_EQ(eventFlags & ~EV_MOVED, EV_PRESS);
                EXPECT_EQ(top->height, height);
                EXPECT_EQ(top->width, width);
            }
            expectInside("after the drag");
            // A viewport outside its window would end the program here.
            if (::testing::Test::HasFailure())
                return;
            SIZEXIT();
            expectInside("after the next layout");
        }
}

// A pull-down is never the top window: a press on its corner is a press
// inside the window it belongs to, and resizes nothing.
TEST(FrameDrag, APulldownsFrameIsNoFrame) {
    const Kind k = {"an open pull-down", 0, 2, underAPulldown, true};
    rz_world(k.mode);
    keyAreaMode = k.keyArea;
    library();
    k.build();
    WINDOW *pull = activeWindow;
    s16 r = 0, c = 0;
    ABSCOORD(pull, &r, &c);
    const std::string script =
        cells(r + pull->height - 1, c + pull->width - 1, r + 1, c + 1);
    WINDOW *top = build(k, script.c_str());
    pull = activeWindow;
    const s16 height = pull->height, width = pull->width;
    const s16 topHeight = top->height, topWidth = top->width;
    EXPECT_EQ(GETINPUT(), 0);
    EXPECT_EQ(eventFlags & ~EV_MOVED, EV_PRESS);
    EXPECT_EQ(pull->height, height);
    EXPECT_EQ(pull->width, width);
    EXPECT_EQ(top->height, topHeight);
    EXPECT_EQ(top->width, topWidth);
}
