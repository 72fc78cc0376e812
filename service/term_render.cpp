// The terminal backend's output: the model put on the terminal through
// ncurses, once before each wait for input. Only the cells that changed
// since the last present are handed to ncurses, which sends only the
// cells that differ and the cursor move. Each cell is shown as
// svc_term_look says; this file only turns that into ncurses' terms, with
// the terminal's line drawing and ASCII stand-ins where it has no UTF-8.
#include <cstring>

#define NCURSES_WIDECHAR 1
#define WINDOW NCWINDOW
#include <curses.h>
#undef WINDOW

#include "service/cursor.h"
#include "service/glyph.h"
#include "service/looks.h"
#include "service/palette.h"
#include "service/state.h"

// ---- glyphs without UTF-8 ------------------------------------------------------

// ASCII stand-ins for the bytes the terminal's line drawing does not cover.
static const char LOW[] = " oo****.ooooodd*><|!PS-|^v><L-^v";
static const char HIGH[] = "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--24!<>"
                           "###" "+++++++++++++++++++++++++++++++++++++++++++++"
                           "aBGpSsutFTOd8fen" "=+><()/~o..vn2# ";
static_assert(sizeof LOW == 33 && sizeof HIGH == 129, "one stand-in per byte");

// Stands for the full block, shown as a reversed blank.
static const chtype SOLID = 0x7FFFFF;

// The line-drawing or ASCII form of a cell's character (uni), with b the
// cell's byte for the characters that have no form of their own.
static chtype plain_glyph(u32 uni, u8 b) {
    switch (uni) {
    case 0x2500: case 0x2501: case 0x2550: return ACS_HLINE;
    case 0x2502: case 0x2551: return ACS_VLINE;
    case 0x250C: case 0x2554: case 0x2552: case 0x2553: return ACS_ULCORNER;
    case 0x2510: case 0x2557: case 0x2555: case 0x2556: return ACS_URCORNER;
    case 0x2514: case 0x255A: case 0x2558: case 0x2559: return ACS_LLCORNER;
    case 0x2518: case 0x255D: case 0x255B: case 0x255C: return ACS_LRCORNER;
    case 0x251C: case 0x2560: case 0x255E: case 0x255F: return ACS_LTEE;
    case 0x2524: case 0x2563: case 0x2561: case 0x2562: return ACS_RTEE;
    case 0x252C: case 0x2566: case 0x2564: case 0x2565: return ACS_TTEE;
    case 0x2534: case 0x2569: case 0x2567: case 0x2568: return ACS_BTEE;
    case 0x253C: case 0x256C: case 0x256A: case 0x256B: return ACS_PLUS;
    case 0x2591: case 0x2592: case 0x2593: return ACS_CKBOARD;
    case 0x2588: return SOLID;
    case 0x2584: case 0x258C: case 0x2590: case 0x2580: case 0x25A0:
        return ACS_BLOCK;
    case 0x2191: return ACS_UARROW;
    case 0x2193: return ACS_DARROW;
    case 0x2192: return ACS_RARROW;
    case 0x2190: return ACS_LARROW;
    case 0x00B0: return ACS_DEGREE;
    case 0x00B1: return ACS_PLMINUS;
    case 0x2264: return ACS_LEQUAL;
    case 0x2265: return ACS_GEQUAL;
    case 0x03C0: return ACS_PI;
    case 0x00A3: return ACS_STERLING;
    case 0x25E2: case 0x25E4: return '/';
    case 0x25E3: case 0x25E5: return '\\';
    case 0x25C0: case 0x25C2: return '<';
    case 0x25B6: case 0x25B8: return '>';
    case 0x25B5: return '^';
    case 0x25BF: return 'v';
    case 0x2713: return '*';
    case 0x2610: return '_';
    case 0x2611: return 'X';
    default: break;
    }
    if (b == 0)
        return ' ';
    if (b < 0x20)
        return (chtype)(unsigned char)LOW[b];
    if (b < 0x7F)
        return b;
    if (b == 0x7F)
        return '^';
    return (chtype)(unsigned char)HIGH[b - 0x80];
}

// ---- drawing -----------------------------------------------------------------

static attr_t curses_attrs(u8 m) {
    attr_t a = A_NORMAL;
    if (m & PM_BOLD)
        a |= A_BOLD;
    if (m & PM_REVERSE)
        a |= A_REVERSE;
    if (m & PM_UNDERLINE)
        a |= A_UNDERLINE;
    if (m & PM_DIM)
        a |= A_DIM;
    return a;
}

// The colour pair of a PC colour attribute, and the bold that stands for a
// bright text colour where the terminal has only eight.
static short curses_pair(u8 pc, attr_t *a) {
    int fg = pc & 15, bg = pc >> 4 & 7;
    if (svcState.term.colours16)
        return (short)(1 + bg * 16 + fg);
    if (fg & 8)
        *a |= A_BOLD;
    return (short)(1 + bg * 8 + (fg & 7));
}

static void put_cell(int r, int c, const SVCCELL &k) {
    TERMSTATE &t = svcState.term;
    u8 look = t.looks[r][c];
    TERMLOOK l;
    svc_term_look(k, look, t.colour, &l);
    attr_t a = curses_attrs(l.attrs);
    short p = l.coloured ? curses_pair(l.pc, &a) : 0;
    if (t.utf8) {
        wchar_t wc[2] = {(wchar_t)l.ch, 0};
        cchar_t cc;
        setcchar(&cc, wc, a, p, nullptr);
        mvadd_wch(r, c, &cc);
        return;
    }
    chtype ch = plain_glyph(l.ch, k.ch);
    // Without colour a reversed slider over the checkerboard shaft would
    // look like the shaft: a reversed blank is solid everywhere.
    if ((k.marks & CM_SLIDER) && !t.colour && !(look & LK_SHADOW))
        ch = ' ';
    // A full block is a reversed blank, which every terminal has.
    if (ch == SOLID) {
        ch = ' ';
        a ^= A_REVERSE;
    }
    mvaddch(r, c, ch | a | COLOR_PAIR(p));
}

static void put_text(int r, int c, const char *s, attr_t a) {
    for (; *s && c < svcState.term.cols; s++, c++)
        mvaddch(r, c, (chtype)(unsigned char)*s | a);
}

static void draw_small(void) {
    TERMSTATE &t = svcState.term;
    erase();
    char l1[96], l2[96];
    snprintf(l1, sizeof l1, "rerizud needs a terminal of at least %d x %d.", SCR_COLS, SCR_ROWS);
    snprintf(l2, sizeof l2, "This one is %d x %d: please make it larger.", t.cols, t.lines);
    put_text(0, 0, l1, A_BOLD);
    if (t.lines > 1)
        put_text(1, 0, l2, A_NORMAL);
    move(0, 0);
    curs_set(0);
}

// The console lines below the screen, when the terminal has room for them.
static void draw_console(void) {
    TERMSTATE &t = svcState.term;
    int room = t.lines - SCR_ROWS;
    if (room <= 0)
        return;
    const char *text = t.consoleText;
    const char *lines[64];
    int n = 0;
    const char *p = text, *end = text + t.consoleLen;
    while (p < end && n < 64) {
        lines[n++] = p;
        const char *nl = (const char *)memchr(p, '\n', (size_t)(end - p));
        p = nl ? nl + 1 : end;
    }
    int first = n > room ? n - room : 0;
    for (int i = 0; i < room; i++) {
        move(SCR_ROWS + i, 0);
        clrtoeol();
        int k = first + i;
        if (k >= n)
            continue;
        const char *s = lines[k];
        const char *e = k + 1 < n ? lines[k + 1] : end;
        int c = 0;
        for (; s < e && *s != '\n' && c < t.cols; s++, c++)
            mvaddch(SCR_ROWS + i, c, (chtype)(unsigned char)*s);
    }
}

void svc_term_present(void) {
    TERMSTATE &t = svcState.term;
    const SVCMODEL &m = svcState.model;
    if (!t.scr || t.suspended)
        return;
    if (t.small) {
        if (t.forceAll) {
            draw_small();
            t.forceAll = 0;
            refresh();
        }
        return;
    }
    // Console text goes below the screen when there is room, else over it.
    int overlay = t.lines <= SCR_ROWS ? t.overlay : 0;
    svc_looks_compute(t.looks);
    for (int r = 0; r < SCR_ROWS; r++) {
        bool over = r >= SCR_ROWS - overlay;
        bool was = r >= SCR_ROWS - t.overlayShown;
        bool force = t.forceAll || over != was;
        if (!force && !over && memcmp(t.shown[r], m.cell[r], sizeof t.shown[r]) == 0 &&
            memcmp(t.shownLooks[r], t.looks[r], sizeof t.looks[r]) == 0)
            continue;
        if (over) {
            const char *line = t.overlayLines[r - (SCR_ROWS - overlay)];
            bool text = true;
            for (int c = 0; c < SCR_COLS; c++) {
                char ch = text ? line[c] : 0;
                text = text && ch;
                mvaddch(r, c, (chtype)(unsigned char)(ch ? ch : ' ') | A_REVERSE | (ch ? A_BOLD : 0));
            }
        } else {
            // Only the cells that changed go to ncurses.
            for (int c = 0; c < SCR_COLS; c++) {
                const SVCCELL &k = m.cell[r][c], &o = t.shown[r][c];
                if (force || k.ch != o.ch || k.code != o.code || k.kind != o.kind ||
                    k.marks != o.marks || t.looks[r][c] != t.shownLooks[r][c])
                    put_cell(r, c, k);
            }
        }
        memcpy(t.shown[r], m.cell[r], sizeof t.shown[r]);
        memcpy(t.shownLooks[r], t.looks[r], sizeof t.looks[r]);
    }
    t.overlayShown = (u8)overlay;
    if (t.forceAll || t.consoleDirty)
        draw_console();
    t.forceAll = 0;
    t.consoleDirty = 0;

    int cr, cc;
    bool block;
    bool on = svc_cursor_at(&cr, &cc, &block) && !overlay;
    // Without a shape capability the block is the very visible cursor; it
    // is asked for on every present, as the normal one is.
    const char *ss = svc_term_cap("Ss");
    if (on) {
        move(cr, cc);
        curs_set(block && !ss ? 2 : 1);
    } else {
        curs_set(0);
    }
    wnoutrefresh(stdscr);
    doupdate();
    if (on && ss && (u8)block != t.shownBlock) {
        // DECSCUSR: 2 steady block, 4 steady underline.
        svc_term_write(tiparm(ss, block ? 2 : 4));
        t.shownBlock = block;
    }
}
