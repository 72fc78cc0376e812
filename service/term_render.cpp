// The terminal backend's output, once before each wait for input: the
// model compared with what the terminal shows (only the rows the model's
// writers marked or whose looks changed, a cell a word at a time) and the
// difference sent in one write: cursor moves by cost, the pen changed
// where it differs, runs of blanks erased and runs of one glyph repeated
// where the terminal can. The screen sits centred in a larger terminal,
// with a quiet backdrop around it.
#include <cstdio>
#include <cstring>

#include "service/cursor.h"
#include "service/glyph.h"
#include "service/looks.h"
#include "service/palette.h"
#include "service/state.h"

static bool same(const TCELL &a, const TCELL &b) {
    uint64_t x, y;
    memcpy(&x, &a, sizeof x);
    memcpy(&y, &b, sizeof y);
    return x == y;
}

static bool same_model(const SVCCELL &a, const SVCCELL &b) {
    static_assert(sizeof(SVCCELL) == 6, "a model cell is six bytes");
    uint32_t x, y;
    uint16_t u, v;
    memcpy(&x, &a, 4);
    memcpy(&y, &b, 4);
    memcpy(&u, (const char *)&a + 4, 2);
    memcpy(&v, (const char *)&b + 4, 2);
    return x == y && u == v;
}

static void outs(const char *s) {
    svc_out(s, strlen(s));
}

static int glyph_len(const TCELL &c) {
    if (c.acs || c.ch < 0x80)
        return 1;
    return c.ch < 0x800 ? 2 : c.ch < 0x10000 ? 3 : 4;
}

// A blank that an erase makes as well as spaces would.
static bool erasable(const TCELL &c) {
    const TERMCAPS &caps = svcState.term.caps;
    return c.ch == ' ' && !c.acs && c.at == 0 && (caps.bce || c.bg == TC_DEFAULT);
}

// The terminal's last cell, where writing scrolls on terminals that wrap
// at once.
static bool unwritable(int row, int col) {
    const TERMSTATE &t = svcState.term;
    return t.caps.am && !t.caps.xenl && row == t.lines - 1 && col == t.cols - 1;
}

// The last cell, where writing would scroll: it goes one to the left,
// and its neighbour (pair[0]) is inserted before it, which pushes it into
// place. False where the terminal cannot insert a character.
static bool push_last(int row, int col, const TCELL *pair) {
    const TERMCAPS &caps = svcState.term.caps;
    bool ich = caps.ich1[0] || caps.ich.raw[0];
    if (col == 0 || (!ich && !(caps.smir[0] && caps.rmir[0])))
        return false;
    svc_out_move(row, col - 1);
    svc_out_pen(pair[1]);
    svc_out_glyph(pair[1]);
    svc_out_move(row, col - 1);
    svc_out_pen(pair[0]);
    if (!ich)
        outs(caps.smir);
    else if (caps.ich1[0])
        outs(caps.ich1);
    else
        svc_out_parm(caps.ich, 1, 0);
    svc_out_glyph(pair[0]);
    if (!ich)
        outs(caps.rmir);
    return true;
}

// Sends the cells of want that differ from shown (n cells from terminal
// column col of terminal row row) and takes them as shown.
static void emit_cells(int row, int col, const TCELL *want, TCELL *shown, int n) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &caps = t.caps;
    for (int c = 0; c < n;) {
        if (same(want[c], shown[c])) {
            c++;
            continue;
        }
        int run = 1;
        while (c + run < n && same(want[c + run], want[c]))
            run++;
        while (run > 1 && same(want[c + run - 1], shown[c + run - 1]))
            run--;
        if (unwritable(row, col + c)) {
            if (c > 0 && push_last(row, col + c, want + c - 1)) {
                shown[c - 1] = want[c - 1];
                shown[c] = want[c];
            }
            c++;
            continue;
        }
        svc_out_move(row, col + c);
        svc_out_pen(want[c]);
        if (run >= 2 && caps.ech.raw[0] && erasable(want[c]) &&
            svc_parm_len(caps.ech, run, 0) + 3 < run) {
            svc_out_parm(caps.ech, run, 0);
            for (int i = 0; i < run; i++)
                shown[c + i] = want[c];
            c += run;
            continue;
        }
        // (libvterm 0.1.4 takes the cursor past the margin after a repeat
        // that stops one short of it: the cell there is written on its own.)
        // Only a one-byte glyph is repeated: tmux repeats the last byte, not
        // the last character, so a repeated box line would shrink to one.
        int reps = col + c + run == t.cols - 1 ? run - 1 : run;
        if (reps >= 2 && caps.rep.fast && glyph_len(want[c]) == 1 &&
            !unwritable(row, col + c + reps - 1) &&
            svc_parm_len(caps.rep, reps, 0) < reps - 1) {
            // The character once, then the repeat says how many in all.
            svc_out_glyph(want[c]);
            svc_out_parm(caps.rep, reps, 0);
            if (t.curCol >= 0 && (t.curCol += reps - 1) >= t.cols)
                t.curRow = t.curCol = -1;
            for (int i = 0; i < reps; i++)
                shown[c + i] = want[c];
            c += reps;
            continue;
        }
        int i = 0;
        for (; i < run && !unwritable(row, col + c + i); i++) {
            svc_out_glyph(want[c + i]);
            shown[c + i] = want[c + i];
        }
        c += i; // a last cell left out is the next turn's
    }
}

// ---- the frame around the screen ------------------------------------------------

TCELL svc_term_backdrop(void) {
    const TERMSTATE &t = svcState.term;
    TCELL c = svc_blank_cell();
    if (t.utf8) {
        c.ch = 0x2591;
    } else if (t.caps.acs[(u8)'a']) {
        c.ch = t.caps.acs[(u8)'a'];
        c.acs = 1;
    } else {
        c.ch = '.';
    }
    if (t.colour) {
        c.fg = 4; // a dark blue pattern: quiet, and unlike the desk
        c.bg = 0;
    } else if (t.caps.dim[0]) {
        c.at = PM_DIM;
    }
    return c;
}

static void backdrop_span(int row, int col, int n, const TCELL &k) {
    TCELL want[512], shown[512];
    while (n > 0) {
        int m = n > 512 ? 512 : n;
        for (int i = 0; i < m; i++) {
            want[i] = k;
            shown[i] = svc_blank_cell();
        }
        emit_cells(row, col, want, shown, m);
        col += m;
        n -= m;
    }
}

static void draw_backdrop(void) {
    TERMSTATE &t = svcState.term;
    if (t.lines == SCR_ROWS && t.cols == SCR_COLS)
        return;
    TCELL k = svc_term_backdrop();
    for (int r = 0; r < t.lines; r++) {
        if (r >= t.top && r < t.top + SCR_ROWS) {
            backdrop_span(r, 0, t.left, k);
            backdrop_span(r, t.left + SCR_COLS, t.cols - t.left - SCR_COLS, k);
        } else {
            backdrop_span(r, 0, t.cols, k);
        }
    }
}

// The whole terminal cleared: every cell a blank in its own colours.
static void clear_all(void) {
    TERMSTATE &t = svcState.term;
    TCELL plain = svc_blank_cell();
    svc_out_pen(plain);
    if (t.caps.clear[0]) {
        outs(t.caps.clear);
        t.curRow = t.curCol = 0;
    } else {
        for (int r = 0; r < t.lines; r++) {
            svc_out_move(r, 0);
            outs(t.caps.el);
        }
    }
    for (int r = 0; r < SCR_ROWS; r++) {
        for (int c = 0; c < SCR_COLS; c++)
            t.shown[r][c] = plain;
        t.overRow[r] = 0;
    }
}

static void put_line(int row, const char *s, u8 at) {
    TERMSTATE &t = svcState.term;
    TCELL k = svc_blank_cell();
    k.at = at;
    svc_out_move(row, 0);
    svc_out_pen(k);
    for (int c = 0; *s && c < t.cols; s++, c++) {
        k.ch = (u8)*s;
        svc_out_glyph(k);
    }
}

static void draw_small(void) {
    TERMSTATE &t = svcState.term;
    clear_all();
    char l1[96], l2[96];
    snprintf(l1, sizeof l1, "rerizud needs a terminal of at least %d x %d.", SCR_COLS, SCR_ROWS);
    snprintf(l2, sizeof l2, "This one is %d x %d: please make it larger.", t.cols, t.lines);
    put_line(0, l1, PM_BOLD);
    if (t.lines > 1)
        put_line(1, l2, 0);
    // Unless the process was started with interrupts ignored (nohup).
    if (t.lines > 2 && !(t.sig.ignored >> SIGINT & 1))
        put_line(2, "Ctrl+C ends rerizud.", 0);
    svc_out_move(0, 0);
    if (t.shownVis != 0)
        outs(t.caps.civis);
    t.shownVis = 0;
}

// The console lines below the screen, when the terminal has room for them.
static void draw_console(void) {
    TERMSTATE &t = svcState.term;
    int first = t.top + SCR_ROWS, room = t.lines - first;
    if (room <= 0 || t.consoleLen == 0)
        return;
    const char *lines[64];
    int n = 0;
    const char *p = t.consoleText, *end = t.consoleText + t.consoleLen;
    while (p < end && n < 64) {
        lines[n++] = p;
        const char *nl = (const char *)memchr(p, '\n', (size_t)(end - p));
        p = nl ? nl + 1 : end;
    }
    int from = n > room ? n - room : 0;
    TCELL k = svc_blank_cell();
    for (int i = 0; i < room; i++) {
        svc_out_move(first + i, 0);
        svc_out_pen(k);
        outs(t.caps.el);
        int line = from + i;
        if (line >= n)
            continue;
        const char *s = lines[line];
        const char *e = line + 1 < n ? lines[line + 1] : end;
        for (int c = 0; s < e && *s != '\n' && c < t.cols; s++, c++) {
            unsigned char b = (unsigned char)*s;
            k.ch = b >= 0x20 && b < 0x7F ? b : t.utf8 ? svc_glyph_uni(b) : '?';
            svc_out_glyph(k);
        }
    }
}

// ---- the screen ------------------------------------------------------------------

// A row of console text over the screen's bottom rows.
static void overlay_row(const char *line, TCELL *want) {
    bool text = true;
    for (int c = 0; c < SCR_COLS; c++) {
        unsigned char b = text ? (unsigned char)line[c] : 0;
        text = text && b;
        TCELL k = svc_blank_cell();
        k.at = b ? PM_REVERSE | PM_BOLD : PM_REVERSE;
        if (b)
            k.ch = b >= 0x20 && b < 0x7F ? b : svcState.term.utf8 ? svc_glyph_uni(b) : '?';
        want[c] = k;
    }
}

static void show_cursor(bool overlay) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &caps = t.caps;
    int r, c;
    bool block;
    bool on = svc_cursor_at(&r, &c, &block) && !overlay;
    // Hidden, it still stands on the focus for screen readers.
    if (on || svc_cursor_focus(&r, &c))
        svc_out_move(r + t.top, c + t.left);
    // Without a shape capability the block is the very visible cursor.
    u8 vis = !on ? 0 : block && !caps.Ss.raw[0] && caps.cvvis[0] ? 2 : 1;
    if (vis != t.shownVis) {
        // The very visible cursor need not show a hidden one by itself.
        if (vis == 2 && t.shownVis != 1)
            outs(caps.cnorm);
        outs(vis == 0 ? caps.civis : vis == 2 ? caps.cvvis : caps.cnorm);
        t.shownVis = vis;
    }
    if (on && caps.Ss.raw[0] && (u8)block != t.shownBlock) {
        // DECSCUSR: 2 steady block, 4 steady underline.
        svc_out_parm(caps.Ss, block ? 2 : 4, 0);
        t.shownBlock = block;
        t.shaped = 1;
    }
}

void svc_term_present(void) {
    TERMSTATE &t = svcState.term;
    SVCMODEL &m = svcState.model;
    if (!t.taken || t.suspended)
        return;
    if (t.small) {
        if (t.forceAll)
            draw_small();
        t.forceAll = 0;
        svc_out_flush();
        return;
    }
    bool all = t.forceAll;
    if (all) {
        clear_all();
        draw_backdrop();
    }
    // Console text goes below the screen when there is room, else over it.
    int overlay = t.lines - t.top - SCR_ROWS <= 0 ? t.overlay : 0;
    svc_looks_compute(t.looks);
    TCELL want[SCR_ROWS][SCR_COLS];
    u32 todo = 0;
    for (int r = 0; r < SCR_ROWS; r++) {
        bool over = r >= SCR_ROWS - overlay;
        bool force = all || over != (bool)t.overRow[r];
        // A row its writers marked may hold what it held: the whole row
        // is compared first, cell by cell only where it differs.
        if (!force && !over && memcmp(t.shownLooks[r], t.looks[r], sizeof t.looks[r]) == 0 &&
            (!(m.dirty >> r & 1) || memcmp(t.shownModel[r], m.cell[r], sizeof m.cell[r]) == 0))
            continue;
        todo |= 1u << r;
        if (over) {
            overlay_row(t.overlayLines[r - (SCR_ROWS - overlay)], want[r]);
        } else {
            const SVCCELL *cells = m.cell[r];
            memcpy(want[r], t.shown[r], sizeof want[r]);
            for (int c = 0; c < SCR_COLS; c++)
                if (force || !same_model(cells[c], t.shownModel[r][c]) ||
                    t.looks[r][c] != t.shownLooks[r][c])
                    want[r][c] = svc_term_cell(cells[c], t.looks[r][c]);
            memcpy(t.shownModel[r], cells, sizeof t.shownModel[r]);
            memcpy(t.shownLooks[r], t.looks[r], sizeof t.looks[r]);
        }
        t.overRow[r] = over;
    }
    if (!all)
        svc_term_scroll(want, &todo);
    for (int r = 0; r < SCR_ROWS; r++)
        if (todo >> r & 1)
            emit_cells(r + t.top, t.left, want[r], t.shown[r], SCR_COLS);
    m.dirty = 0;
    t.overlayShown = (u8)overlay;
    if (all || t.consoleDirty)
        draw_console();
    t.forceAll = 0;
    t.consoleDirty = 0;
    show_cursor(overlay > 0);
    svc_out_flush();
}
