// The terminal backend's screen: setting the terminal up and giving it
// back, and putting the model on it. Only the rows that changed since the
// last refresh are handed to ncurses, which sends only the cells that
// differ and the cursor move, once before each wait for input.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// ncurses has a WINDOW type of its own.
#define NCURSES_WIDECHAR 1
#define WINDOW NCWINDOW
#include <curses.h>
#undef WINDOW

#include "service/svcint.h"

static bool atexitDone;

static void at_exit(void) {
    SVCSHUTDOWN();
}

static const char *cap(const char *name) {
    char *s = tigetstr(name);
    return s && s != (char *)-1 ? s : nullptr;
}

static void out_raw(const char *s) {
    if (!s)
        return;
    size_t n = strlen(s);
    while (n > 0) {
        ssize_t w = write(svcState.term.outfd, s, n);
        if (w <= 0)
            return;
        s += w;
        n -= (size_t)w;
    }
}

void TERMMOUSE(bool on) {
    // Button presses, moves while held (1002), reported in the SGR form (1006).
    out_raw(on ? "\033[?1000h\033[?1002h\033[?1006h" : "\033[?1006l\033[?1002l\033[?1000l");
    svcState.term.mouse = on;
}

// PC colour numbers to the terminal's.
static short curses_colour(int pc) {
    static const short MAP[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                 COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    return (short)(MAP[pc & 7] + (pc & 8));
}

// The palette's grounds are the eight dark colours, so 8 x 16 pairs (or
// 8 x 8 with bold for the bright ones) cover it.
static void init_pairs(void) {
    TERMSTATE &t = svcState.term;
    for (int bg = 0; bg < 8; bg++)
        for (int fg = 0; fg < (t.colours16 ? 16 : 8); fg++) {
            int n = t.colours16 ? 1 + bg * 16 + fg : 1 + bg * 8 + fg;
            if (n < COLOR_PAIRS)
                init_pair((short)n, curses_colour(fg), curses_colour(bg));
        }
}

static void read_size(void) {
    TERMSTATE &t = svcState.term;
    t.lines = (s16)LINES;
    t.cols = (s16)COLS;
    t.small = t.lines < SCR_ROWS || t.cols < SCR_COLS;
}

bool TERMOPEN(int infd, int outfd) {
    TERMSTATE &t = svcState.term;
    setlocale(LC_CTYPE, "");
    t.utf8 = strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    t.infd = infd;
    t.outfd = outfd;
    if (infd == 0 && outfd == 1) {
        t.in = stdin;
        t.out = stdout;
    } else {
        t.in = fdopen(dup(infd), "r");
        t.out = fdopen(dup(outfd), "w");
        if (!t.in || !t.out)
            return false;
    }
    // newterm already changes the terminal's mode: keep the one to give back.
    struct termios shellMode;
    if (tcgetattr(infd, &shellMode) != 0)
        return false;
    SCREEN *scr = newterm(nullptr, t.out, t.in);
    if (!scr)
        return false;
    set_term(scr);
    // Without cursor addressing (a "dumb" terminal) the screen cannot be
    // shown at all: refuse the terminal rather than garble it.
    if (!cap("cup")) {
        endwin();
        delscreen(scr);
        tcsetattr(infd, TCSANOW, &shellMode);
        if (t.in != stdin)
            fclose(t.in);
        if (t.out != stdout)
            fclose(t.out);
        t.in = t.out = nullptr;
        return false;
    }
    t.scr = (struct screen *)scr;

    // What a fatal signal sends to give the terminal back.
    char restore[512];
    snprintf(restore, sizeof restore, "\033[?1006l\033[?1002l\033[?1000l%s%s%s%s",
             cap("Se") ? cap("Se") : "", cap("sgr0") ? cap("sgr0") : "",
             cap("cnorm") ? cap("cnorm") : "", cap("rmcup") ? cap("rmcup") : "");
    TERMSIGNALS(infd, restore, &shellMode);

    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    curs_set(0);
    const char *nc = getenv("NO_COLOR");
    t.colour = has_colors() && !(nc && *nc);
    if (t.colour) {
        start_color();
        use_default_colors();
        t.colours16 = COLORS >= 16 && COLOR_PAIRS > 8 * 16;
        if (!t.colours16 && COLOR_PAIRS < 8 * 8)
            t.colour = 0;
        else
            init_pairs();
    }
    const char *ed = getenv("ESCDELAY");
    t.escDelay = ed && *ed ? atoi(ed) : 25;
    if (t.escDelay < 0 || t.escDelay > 10000)
        t.escDelay = 25;
    TERMKEYSLOAD();
    t.startMs = t.lastEventMs = SVCNOWMS();
    t.forceAll = 1;
    t.shownBlock = 2;
    read_size();
    refresh();
    TERMMOUSE(true);
    if (!atexitDone) {
        atexit(at_exit);
        atexitDone = true;
    }
    return true;
}

static void shape_off(void) {
    out_raw(cap("Se"));
    svcState.term.shownBlock = 2;
}

void TERMCLOSE(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr)
        return;
    if (!t.suspended) {
        TERMMOUSE(false);
        shape_off();
        curs_set(1);
        endwin();
    }
    TERMSIGACTIVE(false);
    delscreen((SCREEN *)t.scr);
    t.scr = nullptr;
    if (t.in && t.in != stdin)
        fclose(t.in);
    if (t.out && t.out != stdout)
        fclose(t.out);
    t.in = t.out = nullptr;
}

void TERMSUSPEND(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr || t.suspended)
        return;
    TERMMOUSE(false);
    shape_off();
    curs_set(1);
    endwin();
    TERMSIGACTIVE(false);
    t.suspended = 1;
}

void TERMRESUME(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr || !t.suspended)
        return;
    t.suspended = 0;
    reset_prog_mode();
    TERMSIGACTIVE(true);
    clearok(curscr, TRUE);
    t.forceAll = 1;
    TERMMOUSE(true);
    TERMREFRESH();
}

void TERMRESIZE(void) {
    struct winsize ws;
    if (ioctl(svcState.term.outfd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    read_size();
    clearok(curscr, TRUE);
    svcState.term.forceAll = 1;
}

void TERMBEEP(void) {
    if (svcState.term.scr && !svcState.term.suspended)
        beep();
}

// ---- glyphs without UTF-8 ------------------------------------------------------

// ASCII stand-ins for the bytes the terminal's line drawing does not cover.
static const char LOW[] = " oo****.ooooodd*><|!PS-|^v><L-^v";
static const char HIGH[] = "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--24!<>"
                           "###" "+++++++++++++++++++++++++++++++++++++++++++++"
                           "aBGpSsutFTOd8fen" "=+><()/~o..vn2# ";
static_assert(sizeof LOW == 33 && sizeof HIGH == 129, "one stand-in per byte");

// Stands for the full block, shown as a reversed blank.
static const chtype SOLID = 0x7FFFFF;

static chtype plain_glyph(u8 b) {
    switch (GLYPHUNI(b)) {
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

static attr_t mono_attrs(u8 m) {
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
static void colour_of(u8 pc, attr_t *a, short *p) {
    int fg = pc & 15, bg = pc >> 4 & 7;
    if (svcState.term.colours16) {
        *p = (short)(1 + bg * 16 + fg);
    } else {
        *p = (short)(1 + bg * 8 + (fg & 7));
        if (fg & 8)
            *a |= A_BOLD;
    }
}

static void cell_look(const SVCCELL &k, u8 look, attr_t *attrs, short *pair) {
    TERMSTATE &t = svcState.term;
    attr_t a = A_NORMAL;
    short p = 0;
    u8 code = LOOKCODE(k.code, look);
    const u16 BOX = CM_OVERLINE | CM_UNDERLINE;
    bool face = (k.marks & BOX) == BOX && !(k.marks & CM_CURSOR) && PALFACED(code);
    if (t.colour) {
        if (k.marks & CM_SLIDER)
            colour_of(PALSLIDER(k.kind), &a, &p);
        else if (k.marks & CM_CURSOR)
            colour_of(PALCURSOR(k.kind), &a, &p);
        else if (face)
            colour_of(PALFACE(k.kind), &a, &p);
        else if (!(k.kind == KIND_DESK && code == SC_INSIDE))
            colour_of(PALCOLOUR(code, k.kind), &a, &p);
    } else {
        a = mono_attrs(face ? PALMONOFACE() : PALMONO(code, k.kind));
        if (k.marks & (CM_CURSOR | CM_SLIDER))
            a |= A_REVERSE;
    }
    // The face stands for the lines in colour; elsewhere the bottom line
    // is an underline (mnemonics, entry boxes).
    if ((k.marks & CM_UNDERLINE) && !(face && t.colour))
        a |= A_UNDERLINE;
    *attrs = a;
    *pair = p;
}

// What the terminal last showed of the looks, beside t.shown.
static u8 looks[SCR_ROWS][SCR_COLS], shownLooks[SCR_ROWS][SCR_COLS];

static void put_cell(int r, int c, const SVCCELL &k) {
    TERMSTATE &t = svcState.term;
    u8 look = looks[r][c];
    attr_t a;
    short p;
    cell_look(k, look, &a, &p);
    if (look & LK_SHADOW) {
        if (t.colour) {
            a &= ~(attr_t)(A_BOLD | A_REVERSE);
            p = (short)(t.colours16 ? 1 + 0 * 16 + 8 : 1);
            if (!t.colours16)
                a |= A_BOLD;
        } else {
            a = A_DIM;
        }
    }
    // The outline of a window being moved goes over everything.
    if (k.marks & CM_OUTLINE)
        a ^= A_REVERSE;
    // A separator line drawn over blank cells shows as a line.
    bool line = (k.marks & CM_MIDLINE) && (k.ch == ' ' || k.ch == 0);
    if (t.utf8) {
        wchar_t wc[2] = {(wchar_t)(line ? 0x2500 : GLYPHUNI(k.ch)), 0};
        cchar_t cc;
        setcchar(&cc, wc, a, p, nullptr);
        mvadd_wch(r, c, &cc);
        return;
    }
    chtype ch = line ? ACS_HLINE : plain_glyph(k.ch);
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

void TERMREFRESH(void) {
    TERMSTATE &t = svcState.term;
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
    LOOKSCOMPUTE(looks);
    for (int r = 0; r < SCR_ROWS; r++) {
        bool over = r >= SCR_ROWS - overlay;
        bool was = r >= SCR_ROWS - t.overlayShown;
        bool force = t.forceAll || over != was;
        if (!force && !over && memcmp(t.shown[r], svcState.cell[r], sizeof t.shown[r]) == 0 &&
            memcmp(shownLooks[r], looks[r], sizeof looks[r]) == 0)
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
                const SVCCELL &k = svcState.cell[r][c], &o = t.shown[r][c];
                if (force || k.ch != o.ch || k.code != o.code || k.kind != o.kind ||
                    k.marks != o.marks || looks[r][c] != shownLooks[r][c])
                    put_cell(r, c, k);
            }
        }
        memcpy(t.shown[r], svcState.cell[r], sizeof t.shown[r]);
        memcpy(shownLooks[r], looks[r], sizeof looks[r]);
    }
    t.overlayShown = (u8)overlay;
    if (t.forceAll || t.consoleDirty)
        draw_console();
    t.forceAll = 0;
    t.consoleDirty = 0;

    int cr, cc;
    bool block;
    bool on = CURSORAT(&cr, &cc, &block) && !overlay;
    // Without a shape capability the block is the very visible cursor; it
    // is asked for on every refresh, as the normal one is.
    const char *ss = cap("Ss");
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
        out_raw(tiparm(ss, block ? 2 : 4));
        t.shownBlock = block;
    }
}

// Appends n bytes of text to buf (len bytes of cap), dropping the oldest
// bytes when they do not fit.
static void append_tail(char *buf, unsigned *len, size_t cap, const char *text, size_t n) {
    if (n > cap)
        text += n - cap, n = cap;
    if (*len + n > cap) {
        size_t drop = *len + n - cap;
        memmove(buf, buf + drop, *len - drop);
        *len -= (unsigned)drop;
    }
    memcpy(buf + *len, text, n);
    *len += (unsigned)n;
}

void TERMPRINT(const char *text) {
    TERMSTATE &t = svcState.term;
    size_t n = strlen(text);
    append_tail(t.consoleText, &t.consoleLen, sizeof t.consoleText, text, n);
    t.consoleDirty = 1;
    // The overlay shows the last three lines with text since the last key.
    append_tail(t.pending, &t.pendingLen, sizeof t.pending, text, n);
    const char *starts[3];
    size_t lens[3];
    int found = 0;
    const char *s = t.pending, *e = s + t.pendingLen;
    while (e > s && found < 3) {
        while (e > s && (e[-1] == '\n' || e[-1] == ' '))
            e--;
        if (e == s)
            break;
        const char *b = e;
        while (b > s && b[-1] != '\n')
            b--;
        starts[found] = b;
        lens[found] = (size_t)(e - b) > (size_t)SCR_COLS ? (size_t)SCR_COLS : (size_t)(e - b);
        found++;
        e = b;
    }
    memset(t.overlayLines, 0, sizeof t.overlayLines);
    for (int i = 0; i < found; i++)
        memcpy(t.overlayLines[found - 1 - i], starts[i], lens[i]);
    t.overlay = (u8)found;
}

void TERMCONSOLEOUT(void) {
    TERMSTATE &t = svcState.term;
    FILE *out = t.out ? t.out : stdout;
    if (t.consoleLen > 0) {
        fwrite(t.consoleText, 1, t.consoleLen, out);
        fflush(out);
    }
    t.consoleLen = 0;
    t.pendingLen = 0;
    t.overlay = 0;
}
