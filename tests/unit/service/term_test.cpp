// The terminal backend against a pseudo-terminal: keys and pointer reports
// through the input loop (double clicks, repeats while held), what one
// changed cell sends, the message of a terminal that is too small, console
// text kept readable, and the terminal given back on close.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "service/bios.h"
#include "service/dos.h"
#include "service/svcint.h"

namespace {

SVCTAB t;

class Term : public ::testing::Test {
  protected:
    int master = -1, slave = -1;
    virtual const char *termName() { return "xterm-256color"; }
    void SetUp() override {
        setenv("TERM", termName(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        unsetenv("NO_COLOR");
        struct winsize ws = {25, 80, 0, 0};
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
        ASSERT_TRUE(svc_term_open(slave, slave));
        svcState.device = &svcTerminalDevice;
        drain();
    }
    void TearDown() override {
        SVCTESTBIND(&t, "", 0); // gives the terminal back
        drain();
        close(master);
        close(slave);
    }
    // What the terminal was sent since the last call.
    std::string drain() {
        std::string s;
        char buf[65536];
        struct pollfd p = {master, POLLIN, 0};
        while (poll(&p, 1, s.empty() ? 50 : 5) > 0) {
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0)
                break;
            s.append(buf, (size_t)n);
        }
        return s;
    }
    void type(const std::string &bytes) {
        ASSERT_EQ(write(master, bytes.data(), bytes.size()), (ssize_t)bytes.size());
    }
    INEVENT next() {
        INEVENT e{};
        t.GETEVENT(&e, 0);
        drain();
        return e;
    }
};

TEST_F(Term, KeysComeThroughTheDecoder) {
    type("\x1b[Ax\x1b[1;5D\t\x1b[Z\x7f\x1bx\xc3\xa9");
    const u16 want[] = {0x4800, 'x', 0x7300, 0x0009, 0x0F00, 0x0008, 0x2D00, 0x82};
    for (u16 k : want) {
        INEVENT e = next();
        EXPECT_EQ(e.eventFlags, EV_KEY);
        EXPECT_EQ(e.keyCode, k);
    }
    // A lone Esc, once the escape delay is over.
    type("\x1b");
    EXPECT_EQ(next().keyCode, 0x001B);
    // Insert toggles the insert state.
    type("\x1b[2~");
    EXPECT_EQ(next().keyCode, 0x5200);
    EXPECT_EQ(t.GETSHIFT() & 0x80, 0x80);
}

TEST_F(Term, PointerPressesMovesReleasesAndDoubleClicks) {
    type("\x1b[<0;11;6M\x1b[<32;13;6M\x1b[<32;13;6M\x1b[<0;13;6m"
         "\x1b[<0;13;6M\x1b[<0;13;6m\x1b[<0;13;6M\x1b[<0;13;6m");
    INEVENT e = next();
    EXPECT_EQ(e.eventFlags, EV_PRESS | EV_MOVED);
    EXPECT_EQ(e.pointerRow, 5);
    EXPECT_EQ(e.pointerCol, 10);
    EXPECT_EQ(e.pointerY, 5 * 14 + 7);
    EXPECT_EQ(e.pointerX, 10 * 8 + 4);
    EXPECT_EQ(e.keyCode, 0);
    e = next();
    EXPECT_EQ(e.eventFlags, EV_MOVED);
    EXPECT_EQ(e.pointerCol, 12);
    EXPECT_EQ(e.buttonState, 1);
    e = next(); // a second report of the same cell gave nothing
    EXPECT_EQ(e.eventFlags, EV_RELEASE);
    EXPECT_EQ(e.buttonState, 0);
    // A press on another cell than the last press is no double click ...
    EXPECT_EQ(next().eventFlags, EV_PRESS);
    EXPECT_EQ(next().eventFlags, EV_RELEASE);
    // ... a second press on the same cell soon after is.
    EXPECT_EQ(next().eventFlags, EV_PRESS | EV_DOUBLE);
    EXPECT_EQ(next().eventFlags, EV_RELEASE);
    // Other buttons give nothing; the wheel gives one event per notch at
    // its place, a notch off the screen nothing; a key comes through.
    type("\x1b[<2;5;5M\x1b[<2;5;5m\x1b[<64;5;5M\x1b[<65;7;4M\x1b[<65;90;4M" "q");
    e = next();
    EXPECT_EQ(e.eventFlags, EV_WHEELUP | EV_MOVED);
    EXPECT_EQ(e.pointerRow, 4);
    EXPECT_EQ(e.pointerCol, 4);
    EXPECT_EQ(e.buttonState, 0);
    EXPECT_EQ(e.keyCode, 0);
    e = next();
    EXPECT_EQ(e.eventFlags, EV_WHEELDOWN | EV_MOVED);
    EXPECT_EQ(e.pointerRow, 3);
    EXPECT_EQ(e.pointerCol, 6);
    e = next();
    EXPECT_EQ(e.eventFlags, EV_KEY);
    EXPECT_EQ(e.keyCode, 'q');
}

TEST_F(Term, AButtonHeldStillRepeatsAndAPressOffTheScreenIsDropped) {
    type("\x1b[<0;3;3M");
    EXPECT_EQ(next().eventFlags, EV_PRESS | EV_MOVED);
    long long from = svc_now_ms();
    for (int i = 0; i < 3; i++) {
        INEVENT e = next();
        EXPECT_EQ(e.eventFlags, 0);
        EXPECT_EQ(e.buttonState, 1);
    }
    EXPECT_GE(svc_now_ms() - from, 100);
    type("\x1b[<0;3;3m\x1b[<0;90;30M\x1b[<0;90;30m" "z");
    EXPECT_EQ(next().eventFlags, EV_RELEASE);
    EXPECT_EQ(next().keyCode, 'z');
}

TEST_F(Term, OneChangedCellSendsTheCellAndTheCursorMove) {
    WINDOW *w = t.MKWINDOW(20, 60, "Window", nullptr, 0);
    w->row = 2;
    w->col = 5;
    t.PAINTWIN(w);
    t.WINDECOR(w, 0);
    for (s16 r = 2; r < 19; r++)
        t.PUTTEXT(w, r, 1, 40, 23, "some text in a window, some more of it..");
    svc_term_present();
    std::string first = drain();
    EXPECT_GT(first.size(), 1000u);
    t.FILLCELL(w, 10, 20, 1, 23, 'Q');
    svc_term_present();
    std::string one = drain();
    EXPECT_NE(one.find('Q'), std::string::npos);
    EXPECT_LT(one.size(), 64u) << testing::PrintToString(one);
    // Nothing changed: nothing is sent.
    svc_term_present();
    EXPECT_EQ(drain(), "");
}

// A terminal that cannot shape its cursor shows the block as its very
// visible cursor, and keeps it so from one refresh to the next.
class TermWithoutShapes : public Term {
  protected:
    const char *termName() override { return "screen"; }
};

TEST_F(TermWithoutShapes, TheBlockCursorStaysABlock) {
    const std::string visible = "\x1b[34l", normal = "\x1b[34h";
    BIOSSETPOS(5, 5);
    BIOSSHAPE(0, 13); // block
    svc_term_present();
    std::string first = drain();
    EXPECT_NE(first.find(visible), std::string::npos) << testing::PrintToString(first);
    BIOSSETPOS(5, 6);
    svc_term_present();
    std::string moved = drain();
    EXPECT_EQ(moved.find(normal), std::string::npos) << testing::PrintToString(moved);
    BIOSSHAPE(12, 13); // underline
    svc_term_present();
    std::string under = drain();
    EXPECT_NE(under.find(normal), std::string::npos) << testing::PrintToString(under);
}

TEST_F(Term, ATooSmallTerminalSaysSoAndTheScreenComesBackWhenItGrows) {
    struct winsize small = {20, 70, 0, 0}, big = {30, 100, 0, 0};
    ioctl(master, TIOCSWINSZ, &small);
    svc_term_resize();
    svc_term_present();
    std::string s = drain();
    EXPECT_NE(s.find("at least 80 x 25"), std::string::npos);
    EXPECT_NE(s.find("70 x 20"), std::string::npos);
    ioctl(master, TIOCSWINSZ, &big);
    svc_term_resize();
    svc_term_present();
    s = drain();
    EXPECT_NE(s.find("rerizud"), std::string::npos); // the opening screen again
}

TEST_F(Term, ConsoleTextShowsUntilTheNextKeyAndAgainAtTheEnd) {
    // The fatal error report: both of its lines are seen.
    DOSPRINT("Error %u %u %u %u %s\n", 16, 1, 0, 0, "(null)");
    DOSPRINT("\n Hit the keyboard to continue.");
    svc_term_present();
    std::string shown = drain();
    EXPECT_NE(shown.find("Error 16 1 0 0 (null)"), std::string::npos);
    EXPECT_NE(shown.find("Hit the keyboard to continue."), std::string::npos);
    type("k");
    EXPECT_EQ(next().keyCode, 'k');
    svc_term_present();
    std::string after = drain();
    EXPECT_EQ(after.find("Error 16"), std::string::npos);
    // Kept for the normal screen once the terminal is given back.
    EXPECT_EQ(std::string(svcState.term.consoleText, svcState.term.consoleLen),
              "Error 16 1 0 0 (null)\n\n Hit the keyboard to continue.");
}

TEST_F(Term, TheKeyWithoutEchoIsReadOnTheTerminalGivenBack) {
    svc_term_present();
    drain();
    DOSPRINT("Error %u %u %u %u %s\n", 16, 1, 0, 0, "(null)");
    DOSPRINT("\n Hit the keyboard to continue.");
    type("k");
    EXPECT_EQ(DOSGETCH(), 'k');
    std::string s = drain();
    size_t normal = s.find("\x1b[?1049l"); // the program's screen is left
    size_t report = s.find("Error 16 1 0 0 (null)");
    ASSERT_NE(normal, std::string::npos);
    ASSERT_NE(report, std::string::npos);
    EXPECT_LT(normal, report);
    EXPECT_NE(s.find("Hit the keyboard to continue.", report), std::string::npos);
    struct termios now;
    ASSERT_EQ(tcgetattr(slave, &now), 0);
    EXPECT_TRUE(now.c_lflag & ICANON); // the usual mode, as before the program
    EXPECT_TRUE(now.c_lflag & ECHO);
    EXPECT_EQ(svcState.term.consoleLen, 0u); // the end does not repeat it
    // the next event takes the screen again
    type("x");
    EXPECT_EQ(next().keyCode, 'x');
    EXPECT_EQ(svcState.term.suspended, 0);
}

TEST_F(Term, ClosingGivesTheTerminalBack) {
    svc_term_present();
    drain();
    svc_term_close();
    std::string s = drain();
    EXPECT_NE(s.find("\x1b[?1002l"), std::string::npos);
    EXPECT_NE(s.find("\x1b[?1006l"), std::string::npos);
    EXPECT_NE(s.find("\x1b[?1049l"), std::string::npos); // the normal screen
    svc_term_close(); // twice is harmless
    svcState.device = &svcHeadlessDevice;
}

// A terminal that cannot place the cursor is refused, and left in the
// mode it had.
TEST(TermRefused, ATerminalWithoutCursorAddressingIsNotSetUp) {
    setenv("LC_ALL", "C.UTF-8", 1);
    int master = -1, slave = -1;
    struct winsize ws = {25, 80, 0, 0};
    ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
    struct termios before, after;
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    ASSERT_EQ(SVCTESTBIND(&t, "", 0), 0);
    setenv("TERM", "dumb", 1);
    EXPECT_FALSE(svc_term_open(slave, slave));
    setenv("TERM", "xterm-256color", 1);
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(svcState.term.scr, nullptr);
    SVCTESTBIND(&t, "", 0);
    close(master);
    close(slave);
}

} // namespace
