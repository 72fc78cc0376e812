// The terminal backend against a pseudo-terminal: keys and pointer reports
// through the input loop (double clicks, repeats while held), pastes, what
// one changed cell sends, the message of a terminal that is too small,
// console text kept readable, and the terminal given back on close, on
// every signal that ends the process, and while it is stopped.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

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
    // svc_term_present with the terminal's side read meanwhile, and what it
    // was sent: a screen larger than 80 x 25 can be more than the
    // pseudo-terminal holds unread, and the write would wait for a reader.
    std::string presentRead() {
        std::string s;
        std::atomic<bool> done{false};
        std::thread reader([&] {
            char buf[65536];
            struct pollfd p = {master, POLLIN, 0};
            while (!done.load()) {
                if (poll(&p, 1, 5) <= 0)
                    continue;
                ssize_t n = read(master, buf, sizeof buf);
                if (n <= 0)
                    break;
                s.append(buf, (size_t)n);
            }
        });
        svc_term_present();
        done = true;
        reader.join();
        return s + drain();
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

// The first screen goes out once, in one piece with the set-up: one
// clear, and the bare desk's blanks not sent at all.
TEST_F(Term, TheFirstScreenIsSentOnce) {
    SVCTESTBIND(&t, "", 0);
    drain();
    ASSERT_TRUE(svc_term_open(slave, slave));
    svcState.device = &svcTerminalDevice;
    std::string setup = drain();
    EXPECT_EQ(setup, ""); // nothing before the first screen
    svc_term_present();
    std::string first = drain();
    size_t clear = first.find("\x1b[H\x1b[2J");
    ASSERT_NE(clear, std::string::npos);
    EXPECT_EQ(first.find("\x1b[H\x1b[2J", clear + 1), std::string::npos);
    EXPECT_LT(first.find("\x1b[?1049h"), clear); // the alternate screen first
    EXPECT_NE(first.find("rerizud"), std::string::npos);
    EXPECT_LT(first.size(), 2500u);
}

// What a change costs: the cursor moved by the cheapest bytes, the pen
// changed where it differs and never reset at the end, runs erased or
// repeated.
TEST_F(Term, AChangeSendsItsCheapestBytes) {
    WINDOW *w = t.MKWINDOW(20, 60, "Window", nullptr, 0);
    w->row = 2;
    w->col = 5;
    t.PAINTWIN(w);
    t.WINDECOR(w, 0);
    svc_term_present();
    drain();
    struct Case {
        const char *what;
        void (*change)(WINDOW *);
        const char *contains; // a sequence the bytes must hold ("" none)
        size_t most;          // bytes at most
    } cases[] = {
        {"one character typed after the last", [](WINDOW *w) {
             t.FILLCELL(w, 5, 10, 1, 0, 'a');
             svc_term_present();
             t.FILLCELL(w, 5, 11, 1, 0, 'b');
         }, "", 1},
        {"a run of one glyph, repeated", [](WINDOW *w) { t.FILLCELL(w, 6, 2, 40, 0, 'x'); },
         "b", 30},
        // tmux repeats a character's last byte only: a box line goes out whole.
        {"a run of a box line, written out", [](WINDOW *w) { t.FILLCELL(w, 9, 2, 40, 0, 0xC4); },
         "\xE2\x94\x80\xE2\x94\x80\xE2\x94\x80", 140},
        {"a run of blanks in a colour, erased", [](WINDOW *w) {
             t.FILLCELL(w, 7, 2, 40, 0, 'x');
             svc_term_present();
             t.FILLCELL(w, 7, 2, 40, 0, ' ');
         }, "X", 20},
        {"two cells of one pen, one pen change", [](WINDOW *w) {
             t.PUTTEXT(w, 8, 2, 2, 9, "ab");
         }, "", 30},
    };
    for (const Case &c : cases) {
        c.change(w);
        drain();
        svc_term_present();
        std::string s = drain();
        if (c.contains[0]) {
            EXPECT_NE(s.find(c.contains), std::string::npos)
                << c.what << ": " << testing::PrintToString(s);
        }
        EXPECT_LE(s.size(), c.most) << c.what << ": " << testing::PrintToString(s);
        EXPECT_EQ(s.find("\x1b[m"), std::string::npos) << c.what;
        EXPECT_EQ(s.find("\x1b(B"), std::string::npos) << c.what;
        size_t sgr = 0, at = 0;
        while ((at = s.find('m', at)) != std::string::npos && at++)
            sgr++;
        EXPECT_LE(sgr, 1u) << c.what << ": " << testing::PrintToString(s);
    }
}

// Hidden, the cursor still stands on the active window's cursor cell, for
// screen readers and Braille displays; shown, on the text cursor.
TEST_F(Term, TheCursorStaysOnTheFocusWhileHidden) {
    WINDOW *w = t.MKWINDOW(20, 60, "Window", nullptr, 0);
    w->row = 2;
    w->col = 5;
    t.PAINTWIN(w);
    svcState.activeWin = w;
    BIOSSHAPE(0x2000, 0); // hidden
    w->cursorRow = 4;
    w->cursorCol = 7;
    svc_term_present();
    std::string s = drain();
    EXPECT_NE(s.rfind("\x1b[7;13H"), std::string::npos) << testing::PrintToString(s);
    EXPECT_NE(s.find("\x1b[?25l"), std::string::npos);
    w->cursorRow = 6; // the focus moves two rows down
    svc_term_present();
    s = drain();
    EXPECT_TRUE(s == "\n\n" || s == "\x1b[9d" || s == "\x1b[9;13H") << testing::PrintToString(s);
}

// In a larger terminal the screen is centred and pointer reports count
// from the screen's corner.
TEST_F(Term, ALargerTerminalCentresTheScreenAndItsPointer) {
    struct winsize big = {40, 120, 0, 0};
    ioctl(master, TIOCSWINSZ, &big);
    svc_term_resize();
    std::string s = presentRead();
    EXPECT_NE(s.find("\xE2\x96\x91"), std::string::npos); // the backdrop
    EXPECT_EQ(svcState.term.top, 7);
    EXPECT_EQ(svcState.term.left, 20);
    type("\x1b[<0;31;13M\x1b[<0;31;13m\x1b[<0;5;5M\x1b[<0;5;5m" "q");
    INEVENT e = next();
    EXPECT_EQ(e.eventFlags, EV_PRESS | EV_MOVED);
    EXPECT_EQ(e.pointerRow, 5);
    EXPECT_EQ(e.pointerCol, 10);
    EXPECT_EQ(next().eventFlags, EV_RELEASE);
    // A press on the backdrop is no press on the screen.
    EXPECT_EQ(next().keyCode, 'q');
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
    s = presentRead();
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
    EXPECT_NE(s.find("\x1b[?2004l"), std::string::npos); // bracketed paste off
    svc_term_close(); // twice is harmless
    svcState.device = &svcHeadlessDevice;
}

// The shape's reset is the terminal's own shape (xterm: a steady block),
// not the one the user chose: it goes out only after the program shaped
// the cursor itself.
TEST_F(Term, TheCursorShapeIsResetOnlyWhereItWasChanged) {
    const std::string reset = "\x1b[2 q";
    svc_term_present();
    drain();
    svc_term_suspend();
    std::string untouched = drain();
    EXPECT_EQ(untouched.find(reset), std::string::npos) << testing::PrintToString(untouched);
    svc_term_resume();
    BIOSSETPOS(5, 5);
    BIOSSHAPE(12, 13); // underline
    svc_term_present();
    drain();
    svc_term_close();
    std::string shaped = drain();
    EXPECT_NE(shaped.find(reset), std::string::npos) << testing::PrintToString(shaped);
    svcState.device = &svcHeadlessDevice;
}

TEST_F(Term, APasteTypesItsTextAndNoneOfItsBytesActsAsAKey) {
    svc_term_close();
    drain();
    ASSERT_TRUE(svc_term_open(slave, slave));
    svc_term_present(); // the set-up goes out with the first screen
    EXPECT_NE(drain().find("\x1b[?2004h"), std::string::npos); // asked for on open
    // "Alice Smith", a line end, "Oslo", a tab, an Esc, a character without a
    // code-page byte and one whose byte is Enter's; then Enter after the paste.
    type("\x1b[200~Alice Smith\r\nOslo\t\x1b\xe2\x82\xac\xe2\x99\xaa\xc3\xa9\x1b[201~\r");
    const u16 want[] = {'A', 'l', 'i', 'c', 'e', ' ', 'S', 'm', 'i', 't', 'h', ' ', 'O',
                        's', 'l', 'o', ' ', ' ', '?', '?', 0x82, 0x000D};
    for (u16 k : want) {
        INEVENT e = next();
        EXPECT_EQ(e.eventFlags, EV_KEY);
        EXPECT_EQ(e.keyCode, k);
    }
    EXPECT_EQ(svcState.term.pasting, 0);
}

// A letter of a paste may start a command (a choice's mnemonic); what
// the terminal still holds of the paste stays text after it.
TEST_F(Term, APasteGoesOnAfterTheTerminalWasGivenBackMeanwhile) {
    type("\x1b[200~a");
    EXPECT_EQ(next().keyCode, 'a');
    svc_term_suspend();
    svc_term_resume();
    type("\r\x1b[201~\r");
    EXPECT_EQ(next().keyCode, ' ');
    EXPECT_EQ(next().keyCode, 0x000D);
}

TEST_F(Term, APasteWhoseEndNeverComesIsOverAfterASilence) {
    type("\x1b[200~ab");
    EXPECT_EQ(next().keyCode, 'a');
    EXPECT_EQ(next().keyCode, 'b');
    EXPECT_EQ(svcState.term.pasting, 1);
    // Nothing more: the wait for the next key ends the paste, so that the
    // keys typed after it act as keys again.
    long long from = svc_now_ms();
    while (svcState.term.pasting && svc_now_ms() - from < 5000) {
        SVCEV ev;
        svc_term_wait(&ev);
    }
    EXPECT_EQ(svcState.term.pasting, 0);
    type("\r");
    EXPECT_EQ(next().keyCode, 0x000D);
}

// At "Press a key" the interrupt, quit and suspend keys are keys: their
// bytes reach the program (the line discipline would swallow them).
TEST_F(Term, TheKeyPromptTakesCtrlCAsAKey) {
    struct Case {
        const char *bytes;
        int key;
    } cases[] = {{"\x03z", 0x03}, {"\x1cz", 0x1C}, {"\x1az", 0x1A}, {"q", 'q'}};
    for (const Case &k : cases) {
        svc_term_suspend();
        // Typed once the prompt's mode is set, as a person would.
        std::thread typist([&] {
            struct termios m;
            for (int i = 0; i < 500 && tcgetattr(slave, &m) == 0 && (m.c_lflag & ISIG); i++)
                usleep(10000);
            type(k.bytes);
        });
        EXPECT_EQ(svc_term_key_cooked(), k.key) << k.key;
        typist.join();
        struct termios now;
        ASSERT_EQ(tcgetattr(slave, &now), 0);
        EXPECT_TRUE(now.c_lflag & ISIG); // the usual mode again
        svc_term_resume();
    }
}

// A command starts with the default disposition of every signal that
// rerizud handles, however rerizud itself takes them meanwhile.
TEST_F(Term, ACommandStartsWithNoSignalIgnored) {
    std::string out = ::testing::TempDir() + "rz_sigign." + std::to_string(getpid());
    std::string cmd = "grep SigIgn /proc/$$/status > " + out;
    EXPECT_EQ(DOSSYSTEM(cmd.c_str()), 0);
    std::ifstream f(out);
    std::string word;
    unsigned long long ignored = ~0ULL;
    f >> word >> std::hex >> ignored;
    std::remove(out.c_str());
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGXFSZ, SIGTERM, SIGHUP})
        EXPECT_EQ(ignored >> (sig - 1) & 1, 0u) << sig;
    EXPECT_EQ(svcState.term.suspended, 0); // the screen is taken again
}

// While a command has the terminal and at the prompt after it, the
// terminal's interrupt and quit do not end rerizud; once the screen is
// taken again they end it as any signal from outside does.
TEST_F(Term, InterruptAndQuitPassByWhileACommandHasTheTerminal) {
    for (int phase : {TS_COMMAND, TS_PROMPT}) {
        svc_term_sig_phase(phase);
        raise(SIGINT);
        raise(SIGQUIT);
    }
    svc_term_sig_phase(TS_SCREEN);
    EXPECT_EXIT(raise(SIGINT), ::testing::KilledBySignal(SIGINT), "");
}

// Raises sig without leaving a core file behind.
void die_of(int sig) {
    struct rlimit none = {0, 0};
    setrlimit(RLIMIT_CORE, &none);
    raise(sig);
}

// Every signal that ends the process: the terminal gets its mode back, and
// leaves the program's screen, mouse reports and paste mode, with the
// cursor shown, before the process ends of that very signal.
TEST_F(Term, EverySignalThatEndsTheProcessGivesTheTerminalBackFirst) {
    const int sigs[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP,  SIGABRT, SIGBUS,
                        SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE,  SIGALRM, SIGTERM,
                        SIGXCPU, SIGSYS,  SIGVTALRM, SIGPROF, SIGSTKFLT, SIGIO,  SIGPWR};
    std::vector<int> all(std::begin(sigs), std::end(sigs));
    all.push_back(SIGRTMIN);
    all.push_back(SIGRTMAX);
    const struct termios shell = svcState.term.sig.mode; // as it was before the program
    for (int sig : all) {
        struct termios raw = shell;
        cfmakeraw(&raw);
        ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
        drain();
        EXPECT_EXIT(die_of(sig), ::testing::KilledBySignal(sig), "") << sig;
        std::string s = drain();
        for (const char *seq : {"\x1b[?2004l", "\x1b[?1000l", "\x1b[?1006l", "\x1b[?25h",
                                "\x1b[?1049l"})
            EXPECT_NE(s.find(seq), std::string::npos) << sig << " " << testing::PrintToString(seq);
        struct termios now;
        ASSERT_EQ(tcgetattr(slave, &now), 0);
        EXPECT_EQ(now.c_lflag, shell.c_lflag) << sig;
        EXPECT_EQ(now.c_iflag, shell.c_iflag) << sig;
    }
}

// The Linux console has no alternate screen: the panels would stay where
// the shell's prompt lands, so giving the terminal back clears it, on
// close and on a signal that ends the process alike.
class TermWithoutAlternateScreen : public Term {
  protected:
    const char *termName() override { return "linux"; }
};

TEST_F(TermWithoutAlternateScreen, GivingTheTerminalBackClearsThePanels) {
    const std::string clear = "\x1b[H\x1b[J";
    svc_term_present();
    drain();
    EXPECT_EXIT(die_of(SIGTERM), ::testing::KilledBySignal(SIGTERM), "");
    std::string died = drain();
    EXPECT_NE(died.find(clear), std::string::npos) << testing::PrintToString(died);
    svc_term_close();
    std::string closed = drain();
    EXPECT_NE(closed.find(clear), std::string::npos) << testing::PrintToString(closed);
    svcState.device = &svcHeadlessDevice;
}

// Started with a signal ignored (nohup), the program keeps it ignored,
// while the terminal is held and after.
TEST_F(Term, ASignalIgnoredAtTheStartStaysIgnored) {
    svc_term_close();
    signal(SIGHUP, SIG_IGN);
    ASSERT_TRUE(svc_term_open(slave, slave));
    raise(SIGHUP);
    struct sigaction now;
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    svc_term_close();
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    signal(SIGHUP, SIG_DFL);
    ASSERT_TRUE(svc_term_open(slave, slave));
    sigaction(SIGHUP, nullptr, &now);
    EXPECT_NE(now.sa_handler, SIG_IGN);
}

TEST_F(Term, AFileSizeLimitEndsNothing) {
    svc_size_limit_fails();
    raise(SIGXFSZ);
    EXPECT_EQ(svcState.term.sig.held, 1); // still here, the screen still held
}

// Runs body in a child of its own process group (so that a stop signal
// stops it even where the test's own group could not be stopped) and
// returns its pid.
template <class F> pid_t child(F body) {
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        body();
        _exit(0);
    }
    return pid;
}

// SIGTSTP from outside: the terminal is given back whole before the
// process stops, taken again and repainted when it continues.
TEST_F(Term, AStopFromOutsideGivesTheTerminalBackWholeUntilTheContinue) {
    svc_term_present();
    drain();
    pid_t pid = child([] {
        raise(SIGTSTP); // leaves a note for the input loop
        svc_term_signals_due();
    });
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(st));
    std::string given = drain();
    for (const char *seq : {"\x1b[?2004l", "\x1b[?1000l", "\x1b[?25h", "\x1b[?1049l"})
        EXPECT_NE(given.find(seq), std::string::npos) << testing::PrintToString(seq);
    struct termios now;
    ASSERT_EQ(tcgetattr(slave, &now), 0);
    EXPECT_TRUE(now.c_lflag & ICANON);
    EXPECT_TRUE(now.c_lflag & ECHO);
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
    std::string taken = drain();
    for (const char *seq : {"\x1b[?1049h", "\x1b[?1000h", "\x1b[?2004h", "rerizud"})
        EXPECT_NE(taken.find(seq), std::string::npos) << testing::PrintToString(seq);
}

// After a stop that was not asked for (SIGSTOP), the continue takes the
// terminal again and repaints it.
TEST_F(Term, AContinueAfterAForeignStopTakesTheTerminalAgain) {
    svc_term_present();
    drain();
    pid_t pid = child([] {
        raise(SIGSTOP);
        svc_term_signals_due();
    });
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(st));
    EXPECT_EQ(drain(), "");
    kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    std::string taken = drain();
    for (const char *seq : {"\x1b[?1049h", "\x1b[?1000h", "rerizud"})
        EXPECT_NE(taken.find(seq), std::string::npos) << testing::PrintToString(seq);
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
    EXPECT_EQ(svcState.term.taken, 0);
    SVCTESTBIND(&t, "", 0);
    close(master);
    close(slave);
}

} // namespace
