// The input event record as GETEVENT fills it: pointer cells relative to
// the record's active and top windows (owner included), the window under
// the pointer, key events, the insert state, the virtual clock, the
// pointer moved by the program, and the input-inhibited indicator.
#include <gtest/gtest.h>

#include <string>

#include "service/bios.h"
#include "service/testing.h"

namespace {

SVCTAB t;

std::string head() {
    std::string d = SVCDUMPTEXT();
    return d.substr(0, d.find('\n'));
}

WINDOW *win(int h, int w, int row, int col, WINDOW *owner = nullptr) {
    WINDOW *x = t.MKWINDOW((s16)h, (s16)w, "W", nullptr, 0);
    x->row = (s16)row;
    x->col = (s16)col;
    x->owner = owner;
    return x;
}

TEST(Event, PointerCellsAreRelativeToTheActiveAndTopWindows) {
    ASSERT_EQ(SVCTESTBIND(&t, "press 12 30\nkey Enter\nmove 0 0\nmove 24 79\n", 0), 0);
    WINDOW *main = win(16, 50, 4, 15);
    WINDOW *pop = win(6, 20, 5, 10, main); // at 9, 25 on the screen
    INEVENT e{};
    e.activeWindow = pop;
    e.topWindow = main;
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.eventFlags, EV_PRESS | EV_MOVED);
    EXPECT_EQ(e.keyCode, 0);
    EXPECT_EQ(e.pointerRow, 3);
    EXPECT_EQ(e.pointerCol, 5);
    EXPECT_EQ(e.topWinRow, 8);
    EXPECT_EQ(e.topWinCol, 15);
    EXPECT_EQ(e.pointerWindow, pop);
    EXPECT_EQ(e.pointerY, 12 * 14 + 7);
    EXPECT_EQ(e.pointerX, 30 * 8 + 4);
    EXPECT_EQ(e.buttonState, 1);

    // A key event tells where the pointer is, the same way.
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.eventFlags, EV_KEY);
    EXPECT_EQ(e.keyCode, 0x000D);
    EXPECT_EQ(e.pointerRow, 3);
    EXPECT_EQ(e.topWinCol, 15);
    EXPECT_EQ(e.pointerWindow, pop);

    // Outside every window; negative cells left of and above the window.
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerWindow, nullptr);
    EXPECT_EQ(e.pointerRow, -9);
    EXPECT_EQ(e.pointerCol, -25);
    EXPECT_EQ(e.topWinRow, -4);

    // Without active and top windows the cells are the screen's.
    e.activeWindow = e.topWindow = nullptr;
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerRow, 24);
    EXPECT_EQ(e.pointerCol, 79);
    EXPECT_EQ(e.topWinRow, 24);
}

TEST(Event, PointerWindowIsTheTopmostUnderThePointer) {
    ASSERT_EQ(SVCTESTBIND(&t, "move 6 20\nmove 6 20\nmove 6 20\n", 0), 0);
    WINDOW *a = win(10, 40, 2, 5);
    WINDOW *b = win(5, 10, 5, 15);
    INEVENT e{};
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerWindow, b);
    t.SELWIN(a);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerWindow, a);
    t.DELWIN(a);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerWindow, b);
}

TEST(Event, TheInsertStateFollowsTheInsKeyAndTheScript) {
    ASSERT_EQ(SVCTESTBIND(&t, "key Ins\nkey Ins\ninsert on\nkey F1\ninsert off\nkey F1\n", 0), 0);
    INEVENT e{};
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.keyCode, 0x5200);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0x80);
    EXPECT_EQ(BIOSSHIFT() & 0x80, 0x80);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0x80);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0);
    EXPECT_EQ(BIOSSHIFT() & 0x80, 0);
}

TEST(Event, TheClockAdvancesOneTickPerCall) {
    ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    u32 a = t.GETTICKS();
    u32 b = t.GETTICKS();
    EXPECT_EQ(b, a + 1);
    // A wait of 18 ticks ends after 18 more calls.
    u32 until = t.GETTICKS() + 18;
    int calls = 0;
    while (t.GETTICKS() < until)
        calls++;
    EXPECT_EQ(calls, 17);
}

TEST(Event, SetptrMovesThePointerForTheNextEvent) {
    ASSERT_EQ(SVCTESTBIND(&t, "key Enter\nkey Enter\nmove 1 1\n", 0), 0);
    t.SETPTR(0, 100, 333);
    INEVENT e{};
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerY, 100);
    EXPECT_EQ(e.pointerX, 333);
    EXPECT_EQ(e.pointerRow, 7);
    EXPECT_EQ(e.pointerCol, 41);
    // Kept to the screen.
    t.SETPTR(0, -5, 900);
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.pointerY, 0);
    EXPECT_EQ(e.pointerX, 639);
    EXPECT_EQ(e.pointerCol, 79);
    // The next move starts from there.
    t.GETEVENT(&e, 0);
    EXPECT_EQ(e.eventFlags, EV_MOVED);
    EXPECT_EQ(e.pointerX, 12);
}

TEST(Event, TheInhibitedIndicatorShowsWhileTheProgramWaits) {
    ASSERT_EQ(SVCTESTBIND(&t, "dump\nkey Enter\ndump\nkey Enter\n", 0), 0);
    t.CLRSCRN();
    WINDOW *w = win(25, 80, 0, 0);
    t.PAINTWIN(w);
    std::string before = SVCROWTEXT(24);
    INEVENT e{};
    testing::internal::CaptureStdout();
    t.GETEVENT(&e, 0x0100);
    t.GETEVENT(&e, 0);
    std::string out = testing::internal::GetCapturedStdout();
    size_t second = out.find("--- screen 2");
    ASSERT_NE(second, std::string::npos);
    std::string first = out.substr(0, second);
    EXPECT_NE(first.find("Input inhibited"), std::string::npos);
    EXPECT_EQ(out.find("Input inhibited", second), std::string::npos);
    EXPECT_EQ(SVCROWTEXT(24), before);
}

TEST(Event, TheDumpShowsTheTextCursorOfTheActiveWindowOrTheBios) {
    ASSERT_EQ(SVCTESTBIND(&t, "key Enter\nkey Enter\nkey Enter\n", 0), 0);
    EXPECT_EQ(head(), "--- screen 1 cursor off beeps 0");
    BIOSSETPOS(5, 7);
    BIOSSHAPE(6, 7);
    EXPECT_EQ(head(), "--- screen 1 cursor 5 7 beeps 0");
    BIOSSHAPE(0x20, 0);
    EXPECT_EQ(head(), "--- screen 1 cursor off beeps 0");

    WINDOW *main = win(16, 50, 4, 15);
    WINDOW *pop = win(6, 20, 2, 3, main);
    pop->cursorRow = 2;
    pop->cursorCol = 4;
    INEVENT e{};
    e.activeWindow = pop;
    t.GETEVENT(&e, 0);
    // Not asked for by the window: still the BIOS cursor (off).
    EXPECT_EQ(head(), "--- screen 1 cursor off beeps 0");
    pop->winFlags |= 0x0001;
    EXPECT_EQ(head(), "--- screen 1 cursor 8 22 beeps 0");
    // Off the screen: off.
    pop->cursorRow = 30;
    EXPECT_EQ(head(), "--- screen 1 cursor off beeps 0");
}

} // namespace
