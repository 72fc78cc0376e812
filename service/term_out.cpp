// The terminal's output primitives: the bytes of one refresh gathered and
// sent with one write(); the cursor moved by the cheapest bytes the
// terminal's description and the cells already shown allow; the pen
// changed by only what differs; characters written in their set.
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "service/cp437.h"
#include "service/glyph.h"
#include "service/palette.h"
#include "service/state.h"

// write() may take only part of the bytes, so the loop advances s by what was taken and goes on
// until n is zero. An interrupted call is repeated; any other failure drops the rest.
static void raw_write(const char *s, size_t n) {
    TERMSTATE &t = svcState.term;
    while (n > 0) {
        ssize_t w = write(t.outfd, s, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return; // the terminal is gone: the input side ends the program
        s += w;
        n -= (size_t)w;
    }
}

void svc_out_flush(void) {
    TERMSTATE &t = svcState.term;
    if (t.outLen > 0)
        raw_write(t.outBuf, t.outLen);
    // Emptied even when the write failed, so bytes a dead terminal refused are neither sent again
    // nor left filling the buffer.
    t.outLen = 0;
}

void svc_out(const char *s, size_t n) {
    TERMSTATE &t = svcState.term;
    // outLen stays within the buffer's size, so this subtraction cannot wrap.
    if (n > sizeof t.outBuf - t.outLen) {
        // What is gathered goes out before a string too long for the buffer is written directly,
        // or the bytes would reach the terminal out of order.
        svc_out_flush();
        if (n > sizeof t.outBuf) {
            raw_write(s, n);
            return;
        }
    }
    memcpy(t.outBuf + t.outLen, s, n);
    t.outLen += n;
}

static void outs(const char *s) {
    svc_out(s, strlen(s));
}

void svc_out_parm(const TERMPARM &p, int a, int b) {
    char buf[80];
    int n = svc_parm(p, a, b, buf);
    if (n > 0)
        svc_out(buf, (size_t)n);
}

void svc_out_forget(void) {
    TERMSTATE &t = svcState.term;
    // Each value makes the next output assume nothing: an unknown pen forces a reset, a set of 2
    // matches neither state so the next character sends its switch, and a position of -1 forces an
    // absolute move.
    t.penKnown = 0;
    t.acsOn = 2;
    t.curRow = t.curCol = -1;
    t.shownVis = 3;
    t.shownBlock = 2;
}

// Compares colours and attributes only; the character and its set are left to the caller.
static bool same_pen(const TCELL &a, const TCELL &b) {
    return a.fg == b.fg && a.bg == b.bg && a.at == b.at;
}

static bool default_pen(const TCELL &p) {
    return p.fg == TC_DEFAULT && p.bg == TC_DEFAULT && p.at == 0;
}

// ---- cursor moves --------------------------------------------------------------

static int glyph_len(const TCELL &c) {
    // Must agree with what svc_out_glyph sends: one byte in the line-drawing set or for ASCII,
    // else the UTF-8 length, so U+2500 counts 3.
    if (c.acs || c.ch < 0x80)
        return 1;
    return c.ch < 0x800 ? 2 : c.ch < 0x10000 ? 3 : 4;
}

// The bytes of rewriting the cells from col to col + n of terminal row
// row as they are shown, or -1 where that would change them (another pen
// or set) or they lie off the screen.
static int rewrite_cost(int row, int col, int n) {
    TERMSTATE &t = svcState.term;
    int r = row - t.top, c = col - t.left;
    // The bounds are tested before t.shown is indexed; row and col are terminal positions, while
    // the array starts at t.top and t.left. Runs over 8 cells are left to the other ways of
    // moving.
    if (!t.penKnown || t.acsOn == 2 || r < 0 || r >= SCR_ROWS || c < 0 || c + n > SCR_COLS || n > 8)
        return -1;
    int cost = 0;
    for (int i = 0; i < n; i++) {
        const TCELL &k = t.shown[r][c + i];
        if (!same_pen(k, t.pen) || k.acs != t.acsOn)
            return -1;
        cost += glyph_len(k);
    }
    return cost;
}

// Sends no pen, so it is right only after rewrite_cost has accepted the same cells. svc_out_glyph
// moves curCol along.
static void rewrite(int row, int col, int n) {
    TERMSTATE &t = svcState.term;
    for (int i = 0; i < n; i++)
        svc_out_glyph(t.shown[row - t.top][col - t.left + i]);
}

// W_NONE stands both for no move needed, with cost 0, and for no way found, with cost 1000.
enum Way : u8 { W_NONE, W_ONE, W_PARM, W_ABS, W_REWRITE, W_CR };

struct STEP {
    int cost;
    Way way;
};

static int slen(const char *s) {
    return s[0] ? (int)strlen(s) : 1000;
}

// The cheapest of n single steps (one), one relative move by n (rel) and
// one absolute move to at (abs), each where the terminal has it.
static STEP cheapest(const char *one, const TERMPARM &rel, int n, const TERMPARM &abs, int at) {
    // The 1000 loses to any real sequence, so a direction without a way falls back to cup. On
    // equal cost the earlier choice stays. Three rows down with a one-byte cud1 cost 3, against 4
    // for ESC[3B, so single steps win; from five on they are not considered.
    STEP best = {1000, W_NONE};
    if (one[0] && n <= 4)
        best = {slen(one) * n, W_ONE};
    if (rel.raw[0]) {
        int k = svc_parm_len(rel, n, 0);
        if (k < best.cost)
            best = {k, W_PARM};
    }
    if (abs.raw[0]) {
        int k = svc_parm_len(abs, at, 0);
        if (k < best.cost)
            best = {k, W_ABS};
    }
    return best;
}

// Up or down by d rows, the column kept (a line feed keeps the column:
// output processing is off).
static STEP vertical(int d, int row) {
    const TERMCAPS &c = svcState.term.caps;
    if (d == 0)
        return {0, W_NONE};
    return d > 0 ? cheapest(c.cud1, c.cud, d, c.vpa, row) : cheapest(c.cuu1, c.cuu, -d, c.vpa, row);
}

// Along row from column from to column to.
static STEP horizontal(int row, int from, int to) {
    const TERMCAPS &c = svcState.term.caps;
    if (from == to)
        return {0, W_NONE};
    int d = to - from, n = d > 0 ? d : -d;
    STEP best = d > 0 ? cheapest(c.cuf1, c.cuf, n, c.hpa, to) : cheapest(c.cub1, c.cub, n, c.hpa, to);
    // Moving right can also mean sending again the characters already there: two ASCII cells cost
    // 2 bytes. The row is the destination row, because the vertical move is made first.
    if (d > 0) {
        int k = rewrite_cost(row, from, n);
        if (k >= 0 && k < best.cost)
            best = {k, W_REWRITE};
    } else if (c.cr[0]) {
        int cr = slen(c.cr);
        // After the carriage return the cursor is at terminal column 0, so the way to the target
        // is rewritten, or crossed with cuf. From column 40 to 2, a one-byte return and two ASCII
        // cells cost 3, less than the 5 of ESC[38D. With the screen centred, t.left is above 0 and
        // the rewrite is refused.
        int k = to == 0 ? 0 : rewrite_cost(row, 0, to);
        if (k < 0 && c.cuf.raw[0])
            k = svc_parm_len(c.cuf, to, 0);
        if (k >= 0 && cr + k < best.cost)
            best = {cr + k, W_CR};
    }
    return best;
}

static void repeat(const char *s, int n) {
    for (int i = 0; i < n; i++)
        outs(s);
}

static void do_vertical(STEP s, int from, int to) {
    const TERMCAPS &c = svcState.term.caps;
    int d = to - from, n = d > 0 ? d : -d;
    switch (s.way) {
    case W_ONE: repeat(d > 0 ? c.cud1 : c.cuu1, n); break;
    case W_PARM: svc_out_parm(d > 0 ? c.cud : c.cuu, n, 0); break;
    case W_ABS: svc_out_parm(c.vpa, to, 0); break;
    default: break;
    }
}

static void do_horizontal(STEP s, int row, int from, int to) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    int d = to - from, n = d > 0 ? d : -d;
    switch (s.way) {
    case W_ONE: repeat(d > 0 ? c.cuf1 : c.cub1, n); break;
    case W_PARM: svc_out_parm(d > 0 ? c.cuf : c.cub, n, 0); break;
    case W_ABS: svc_out_parm(c.hpa, to, 0); break;
    case W_REWRITE:
        // svc_out_glyph counts from curCol, and curRow still holds the row before the vertical
        // move, so both are set before rewriting.
        t.curRow = row;
        t.curCol = from;
        rewrite(row, from, n);
        break;
    case W_CR:
        outs(c.cr);
        t.curRow = row;
        t.curCol = 0;
        if (to > 0) {
            // Repeats the test horizontal() made; the vertical move between changes neither pen
            // nor set, so the answer is the same.
            if (rewrite_cost(row, 0, to) >= 0)
                rewrite(row, 0, to);
            else
                svc_out_parm(c.cuf, to, 0);
        }
        break;
    default: break;
    }
}

void svc_out_move(int row, int col) {
    TERMSTATE &t = svcState.term;
    if (t.curRow == row && t.curCol == col)
        return;
    // Moving with attributes on is not safe everywhere.
    if (!t.caps.msgr && t.penKnown && !default_pen(t.pen)) {
        // Done before the costs are worked out, since rewrite_cost compares cells with the current
        // pen. The pen stays plain after the move, so a caller sets its own pen afterwards.
        TCELL plain = svc_blank_cell();
        svc_out_pen(plain);
    }
    int cup = svc_parm_len(t.caps.cup, row, col);
    if (t.curRow >= 0 && t.curCol >= 0) {
        STEP v = vertical(row - t.curRow, row);
        STEP h = horizontal(row, t.curCol, col);
        // Relative moves must be strictly shorter than cup, and are tried only from a known
        // position.
        if (v.cost + h.cost < cup) {
            int fromRow = t.curRow, fromCol = t.curCol;
            do_vertical(v, fromRow, row);
            do_horizontal(h, row, fromCol, col);
            t.curRow = row;
            t.curCol = col;
            return;
        }
    }
    svc_out_parm(t.caps.cup, row, col);
    t.curRow = row;
    t.curCol = col;
}

// ---- the pen ---------------------------------------------------------------------

static void add(char *b, int *n, const char *p) {
    // The two bytes ESC and [ are already there, so a length above 2 means an earlier parameter
    // needs a separator.
    if (*n > 2)
        b[(*n)++] = ';';
    size_t k = strlen(p);
    memcpy(b + *n, p, k);
    *n += (int)k;
}

static void pen_ansi(const TCELL &w) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    TCELL base = t.pen;
    u8 off = t.penKnown ? (u8)(base.at & ~w.at) : 0xFF;
    // Bold and dim are taken off only by a full reset, as is whatever the terminal has no separate
    // off code for.
    bool reset = !t.penKnown || (off & (PM_BOLD | PM_DIM)) ||
                 ((off & PM_UNDERLINE) && !c.offUnderline) ||
                 ((off & PM_REVERSE) && !c.offReverse) ||
                 (!c.defaultColours && ((w.fg == TC_DEFAULT && base.fg != TC_DEFAULT) ||
                                        (w.bg == TC_DEFAULT && base.bg != TC_DEFAULT)));
    char b[96];
    int n = 2;
    b[0] = '\033';
    b[1] = '[';
    if (reset) {
        add(b, &n, "0");
        // The reset cleared everything, so the comparisons below add again all that the new pen
        // needs. Without one only differences go out: underline to reverse, with offUnderline set,
        // gives ESC[24;7m.
        base = svc_blank_cell();
    } else {
        if (off & PM_UNDERLINE)
            add(b, &n, "24");
        if (off & PM_REVERSE)
            add(b, &n, "27");
    }
    u8 on = (u8)(w.at & ~base.at);
    if (on & PM_BOLD)
        add(b, &n, "1");
    if (on & PM_DIM)
        add(b, &n, "2");
    if (on & PM_UNDERLINE)
        add(b, &n, "4");
    if (on & PM_REVERSE)
        add(b, &n, "7");
    if (w.fg != base.fg)
        add(b, &n, w.fg == TC_DEFAULT ? "39" : c.sgrFg[w.fg]);
    if (w.bg != base.bg)
        add(b, &n, w.bg == TC_DEFAULT ? "49" : c.sgrBg[w.bg]);
    // svc_out_pen skips an unchanged pen, which matters here: ESC[m without parameters would be a
    // reset.
    b[n++] = 'm';
    svc_out(b, (size_t)n);
}

static void pen_caps(const TCELL &w) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    TCELL base = t.pen;
    // Here nothing is switched off singly: losing an attribute or returning to a default colour
    // goes through sgr0.
    bool reset = !t.penKnown || (base.at & ~w.at) || (w.fg != base.fg && w.fg == TC_DEFAULT) ||
                 (w.bg != base.bg && w.bg == TC_DEFAULT);
    if (reset) {
        outs(c.sgr0);
        base = svc_blank_cell();
        // On such terminals sgr0 also leaves the line-drawing set, so the next line-drawing
        // character must switch to it again.
        if (c.sgr0Acs)
            t.acsOn = 0;
    }
    u8 on = (u8)(w.at & ~base.at);
    if (on & PM_BOLD)
        outs(c.bold);
    if (on & PM_DIM)
        outs(c.dim);
    if (on & PM_UNDERLINE)
        outs(c.smul);
    if (on & PM_REVERSE)
        outs(c.rev[0] ? c.rev : c.smso);
    // TC_DEFAULT is no index into the colour strings; the reset above has already brought that
    // colour back.
    if (w.fg != base.fg && w.fg != TC_DEFAULT)
        outs(c.setaf[w.fg]);
    if (w.bg != base.bg && w.bg != TC_DEFAULT)
        outs(c.setab[w.bg]);
}

void svc_out_pen(const TCELL &w) {
    TERMSTATE &t = svcState.term;
    if (t.penKnown && same_pen(t.pen, w))
        return;
    if (t.caps.ansi)
        pen_ansi(w);
    else
        pen_caps(w);
    t.pen.fg = w.fg;
    t.pen.bg = w.bg;
    t.pen.at = w.at;
    t.penKnown = 1;
}

// ---- characters -----------------------------------------------------------------

void svc_out_glyph(const TCELL &k) {
    TERMSTATE &t = svcState.term;
    // Most cells: a byte in the set in use, room in the buffer.
    if (k.acs == t.acsOn && k.ch < 0x80 && t.outLen < sizeof t.outBuf && t.curCol >= 0 &&
        t.curCol + 1 < t.cols) {
        t.outBuf[t.outLen++] = (char)k.ch;
        // The condition leaves the last column to the slower path below, which handles the margin.
        t.curCol++;
        return;
    }
    if (k.acs != t.acsOn) {
        outs(k.acs ? t.caps.smacs : t.caps.rmacs);
        t.acsOn = k.acs;
    }
    if (k.acs || k.ch < 0x80) {
        char b = (char)k.ch;
        svc_out(&b, 1);
    } else {
        char u[4];
        svc_out(u, (size_t)svc_utf8(k.ch, u));
    }
    // An unknown position stays unknown. With 80 columns, a character written at column 79 makes
    // curCol 80, so the position is forgotten and the next move uses cup.
    if (t.curCol >= 0 && ++t.curCol >= t.cols)
        t.curRow = t.curCol = -1; // at the margin: where it is depends on the terminal
}
