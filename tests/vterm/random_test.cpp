// The terminal renderer against a terminal emulator: thousands of
// refreshes of random changes to the model (text and runs in every code,
// glyph bytes, marks, windows opened, moved, raised and closed, the
// cursor, console text), each refresh's bytes fed into libvterm, whose
// screen must then equal the model cell for cell. In each form the
// renderer has: UTF-8, the line drawing and ASCII, monochrome, terminals
// without colour or with attributes that do not combine with colour, and
// the screen centred in a larger terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <pty.h>
#include <random>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "service/bios.h"
#include "service/dos.h"
#include "service/svcint.h"
#include "tests/vterm/vtcheck.h"

namespace {

struct Form {
    const char *name, *term, *locale;
    bool noColour;
    int rows, cols;
};

const Form FORMS[] = {
    {"utf8", "xterm-256color", "C.UTF-8", false, 25, 80},
    {"line-drawing", "xterm-256color", "C", false, 25, 80},
    {"mono", "xterm-256color", "C.UTF-8", true, 25, 80},
    {"mono-line-drawing", "xterm-256color", "C", true, 25, 80},
    {"linux", "linux", "C.UTF-8", false, 25, 80},
    {"vt100", "vt100", "C", false, 25, 80},
    {"screen", "screen", "C", false, 25, 80},
    {"centred", "xterm-256color", "C.UTF-8", false, 40, 120},
    // Wraps at once after the last column (am, no xenl): its last cell is
    // written by pushing it there with an inserted character.
    {"ansi", "ansi", "C.UTF-8", false, 25, 80},
};

// Codes the program draws in, the service's own among them.
const u8 CODES[] = {0,    1,    3,    6,    8,    9,    12,   13,   14,   19,   20,   23,
                    25,   26,   45,   46,   0x21, 0x23, 0x26, 0x28, 0x29, 0x49, 0x69, 0x2C,
                    0x4C, 0x33, 0x39, 0x3A, 0x41, 0x63, SC_FRAME, SC_TITLE, SC_ICON, SC_BUTTON};

// Bytes: text, and the glyph bytes the drawing uses.
u8 random_byte(std::mt19937 &rng) {
    static const u8 GLYPHS[] = {0x15, 0x16, 0x17, 0x18, 0x19, 0xB3, 0xC4, 0xD9, 0xDA, 0xBF,
                                0xC0, 0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xDB, 0xB0, 0xE1,
                                0xE3, 0xE6, 0xE7, 0xE8, 0xEA, 0xEB, 0xED, 0xEF, 0xF4, 0xF5,
                                0xF6, 0xF8, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0x00, 0x7F, 0x82};
    switch (rng() % 4) {
    case 0: return GLYPHS[rng() % sizeof GLYPHS];
    case 1: return ' ';
    default: return (u8)(0x20 + rng() % 95);
    }
}

class Renderer : public ::testing::TestWithParam<Form> {
  protected:
    SVCTAB t{};
    int master = -1, slave = -1, pipeFd[2] = {-1, -1};
    VTCHECK *vt = nullptr;
    std::vector<WINDOW *> wins;

    void SetUp() override {
        const Form &f = GetParam();
        setenv("TERM", f.term, 1);
        setenv("LC_ALL", f.locale, 1);
        if (f.noColour)
            setenv("NO_COLOR", "1", 1);
        else
            unsetenv("NO_COLOR");
        struct winsize ws = {(unsigned short)f.rows, (unsigned short)f.cols, 0, 0};
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        // The bytes go through a pipe large enough for any refresh, read
        // after each one.
        ASSERT_EQ(pipe(pipeFd), 0);
        fcntl(pipeFd[0], F_SETFL, O_NONBLOCK);
        fcntl(pipeFd[1], F_SETPIPE_SZ, 1 << 20);
        start();
    }

    // A fresh service on the terminal, and a fresh emulator.
    void start() {
        const Form &f = GetParam();
        SVCTESTBIND(&t, "", 0);
        wins.clear();
        if (vt)
            vt_close(vt);
        vt = vt_open(f.rows, f.cols);
        vt_feed_fd(vt, pipeFd[0]);
        vt_close(vt);
        vt = vt_open(f.rows, f.cols);
        ASSERT_TRUE(svc_term_open(slave, pipeFd[1]));
        svcState.device = &svcTerminalDevice;
    }

    void TearDown() override {
        SVCTESTBIND(&t, "", 0);
        unsetenv("NO_COLOR");
        setenv("LC_ALL", "C.UTF-8", 1);
        if (vt)
            vt_close(vt);
        close(pipeFd[0]);
        close(pipeFd[1]);
        close(master);
        close(slave);
    }

    // The bytes of the last refresh, shown when its screen differs.
    std::string sent;

    void present() {
        svc_term_present();
        sent.clear();
        char buf[65536];
        ssize_t n;
        while ((n = read(pipeFd[0], buf, sizeof buf)) > 0)
            sent.append(buf, (size_t)n);
        vt_feed(vt, sent.data(), sent.size());
    }

    WINDOW *any_window(std::mt19937 &rng) {
        return wins.empty() ? nullptr : wins[rng() % wins.size()];
    }

    void new_window(std::mt19937 &rng) {
        static const u16 STYLES[] = {0, WS_POPUP, WS_MSGPOPUP, WS_PULLDOWN};
        s16 h = (s16)(3 + rng() % 20), w = (s16)(5 + rng() % 70);
        WINDOW *win = t.MKWINDOW(h, w, "A window", nullptr, STYLES[rng() % 4]);
        if (!win)
            return;
        win->row = (s16)((int)(rng() % 28) - 2);
        win->col = (s16)((int)(rng() % 84) - 2);
        win->kind = (s16)(rng() % 7);
        t.PAINTWIN(win);
        t.WINDECOR(win, 0);
        wins.push_back(win);
    }

    void change(std::mt19937 &rng) {
        WINDOW *w = any_window(rng);
        char text[96];
        int rh = svcState.rowHeight;
        switch (rng() % 20) {
        case 0: case 1: case 2: case 3: case 4: {
            if (!w)
                return new_window(rng);
            int n = 1 + (int)(rng() % 40);
            for (int i = 0; i < n; i++)
                text[i] = (char)random_byte(rng);
            t.PUTTEXT(w, (s16)(rng() % (w->height + 2) - 1), (s16)(rng() % (w->width + 4) - 2),
                      (s16)n, CODES[rng() % sizeof CODES], text);
            break;
        }
        case 5: case 6:
            if (w)
                t.FILLCELL(w, (s16)(rng() % w->height), (s16)(rng() % w->width - 1),
                           (s16)(1 + rng() % 60), CODES[rng() % sizeof CODES], random_byte(rng));
            break;
        case 7: {
            // Marks: underlines, overlines and midlines, bars, sliders.
            int r = (int)(rng() % 25), c = (int)(rng() % 80), len = 8 * (int)(1 + rng() % 12);
            static const int ROWS[] = {0, 13, 6};
            t.HLINE((s16)(r * rh + ROWS[rng() % 3]), (s16)(c * 8), (s16)len, 0);
            break;
        }
        case 8:
            t.VLINE((s16)(rng() % 25 * rh), (s16)(rng() % 80 * 8 + (rng() % 2) * 7),
                    (s16)(rh * (1 + rng() % 5)), 0);
            break;
        case 9:
            t.FILLRECT((s16)(rng() % 25 * rh), (s16)(rng() % 80 * 8), (s16)(rh * (1 + rng() % 2)),
                       (s16)(8 * (1 + rng() % 20)), 0);
            break;
        case 10:
            t.XORBOX((s16)(rng() % 20 * rh), (s16)(rng() % 60 * 8), (s16)(rh * (2 + rng() % 5)),
                     (s16)(8 * (2 + rng() % 20)));
            break;
        case 11: {
            int n = (int)(rng() % 30);
            for (int i = 0; i < n; i++)
                text[i] = (char)(0x20 + rng() % 95);
            text[n] = 0;
            t.PUTSTAT((s16)(rng() % 25), (s16)(rng() % 85 - 3), (s16)(rng() % 40),
                      (s16)(rng() % 2 ? 0 : 23), text);
            break;
        }
        case 12:
            if (wins.size() < 6)
                new_window(rng);
            break;
        case 13:
            if (w && rng() % 3 == 0) {
                t.DELWIN(w);
                wins.erase(std::find(wins.begin(), wins.end(), w));
            } else if (w) {
                // Moved, or raised, and painted again.
                if (rng() % 2) {
                    w->row = (s16)((int)(rng() % 26) - 1);
                    w->col = (s16)((int)(rng() % 82) - 1);
                } else {
                    t.SELWIN(w);
                }
                t.PAINTWIN(w);
                t.WINDECOR(w, 0);
            }
            break;
        case 14:
            // The focus and the text cursor.
            svcState.activeWin = w;
            if (w) {
                w->cursorRow = (s16)(rng() % w->height);
                w->cursorCol = (s16)(rng() % w->width);
                w->winFlags = (u16)((w->winFlags & ~WF_TEXTCURSOR) | (rng() % 2 ? WF_TEXTCURSOR : 0));
            }
            break;
        case 15:
            BIOSSETPOS((s16)(rng() % 27 - 1), (s16)(rng() % 82 - 1));
            break;
        case 16: {
            static const u16 SHAPES[][2] = {{0, 13}, {12, 13}, {0x2000, 0}, {6, 7}};
            const u16 *s = SHAPES[rng() % 4];
            BIOSSHAPE(s[0], s[1]);
            svcState.insert = (u8)(rng() % 2);
            break;
        }
        case 17:
            if (rng() % 8 == 0)
                t.CLRSCRN();
            break;
        case 18:
            if (rng() % 6 == 0)
                DOSPRINT("Line %u of console text\n", (unsigned)(rng() % 1000));
            else
                svcState.term.overlay = 0; // as a key takes it away
            break;
        case 19:
            if (rng() % 2)
                scroll_rows(rng);
            break;
        default:
            if (rng() % 40 == 0)
                svcState.term.forceAll = 1;
            break;
        }
    }

    // A list that moves: the inside rows of a window written again from
    // the rows a few below or above them, a new row where none is.
    void scroll_rows(std::mt19937 &rng) {
        WINDOW *w = any_window(rng);
        if (!w || w->height < 6)
            return;
        int r0, c0;
        svc_win_abs(w, &r0, &c0);
        int k = 1 + (int)(rng() % 3), first = 1, last = w->height - 2;
        if (rng() % 2)
            k = -k;
        std::vector<std::vector<SVCCELL>> rows;
        for (int r = first; r <= last; r++) {
            std::vector<SVCCELL> row;
            for (int c = 0; c < w->width; c++) {
                const SVCCELL *k2 = SVCCELLAT(r0 + r, c0 + c);
                row.push_back(k2 ? *k2 : SVCCELL{});
            }
            rows.push_back(row);
        }
        int n = last - first + 1;
        for (int i = 0; i < n; i++) {
            int from = i + k;
            for (int c = 0; c < w->width; c++) {
                if (from >= 0 && from < n)
                    t.FILLCELL(w, (s16)(first + i), (s16)c, 1, rows[from][c].code,
                               rows[from][c].ch);
                else
                    t.FILLCELL(w, (s16)(first + i), (s16)c, 1, 23, (u8)('a' + rng() % 26));
            }
        }
    }
};

TEST_P(Renderer, EveryRefreshShowsTheModel) {
    const int SEEDS = 6, STEPS = 500;
    for (int seed = 1; seed <= SEEDS; seed++) {
        std::mt19937 rng((unsigned)seed * 7919u);
        start();
        for (int step = 0; step < STEPS; step++) {
            int n = 1 + (int)(rng() % 8);
            for (int i = 0; i < n; i++)
                change(rng);
            present();
            std::string m = vt_mismatch(vt);
            ASSERT_EQ(m, "") << GetParam().name << ": seed " << seed << " step " << step
                             << ", bytes " << testing::PrintToString(sent);
        }
    }
}

// A refresh that changes nothing sends nothing but the cursor's place.
TEST_P(Renderer, NothingChangedSendsNothing) {
    std::mt19937 rng(5);
    for (int i = 0; i < 40; i++)
        change(rng);
    present();
    present();
    char buf[256];
    ssize_t n = read(pipeFd[0], buf, sizeof buf);
    EXPECT_LE(n, 0);
    EXPECT_EQ(vt_mismatch(vt), "");
}

// A list that moves by a row scrolls a region of the terminal instead of
// being written again, and the screen is still the model's; beside a
// backdrop nothing scrolls (whole rows would take it along).
TEST_P(Renderer, AListThatMovesByARowScrolls) {
    bool whole = GetParam().cols == SCR_COLS;
    WINDOW *w = t.MKWINDOW(25, 80, "A list", nullptr, 0);
    w->row = 0;
    w->col = 0;
    t.PAINTWIN(w);
    // Rows that differ all along, as the items of a list do.
    auto item = [](int i) {
        static char text[51];
        std::mt19937 letters((unsigned)i);
        for (int c = 0; c < 50; c++)
            text[c] = (char)('a' + letters() % 26);
        return text;
    };
    for (int top = 0; top < 6; top++) {
        for (int r = 2; r < 23; r++)
            t.PUTTEXT(w, (s16)r, 2, 50, 23, item(top + r));
        present();
        ASSERT_EQ(vt_mismatch(vt), "") << GetParam().name << " top " << top;
        if (top > 0 && !whole) {
            EXPECT_EQ(sent.find("r\x1b"), std::string::npos) << testing::PrintToString(sent);
        }
        if (top > 0 && whole && svcState.term.caps.csr.raw[0]) {
            EXPECT_LT(sent.size(), 200u) << GetParam().name << ": " << testing::PrintToString(sent);
            EXPECT_NE(sent.find("\x1b[3;23r"), std::string::npos)
                << GetParam().name << ": " << testing::PrintToString(sent);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, Renderer, ::testing::ValuesIn(FORMS),
                         [](const ::testing::TestParamInfo<Form> &i) {
                             std::string s = i.param.name;
                             for (char &c : s)
                                 if (c == '-')
                                     c = '_';
                             return s;
                         });

} // namespace
