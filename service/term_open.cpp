// The terminal backend's set-up: taking the terminal (through ncurses'
// description of it), giving it back in its original state, handing it
// over for a while and taking it again, and its size.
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

#include "service/state.h"

static void at_exit(void) {
    svc_shutdown();
}

const char *svc_term_cap(const char *name) {
    char *s = tigetstr(name);
    return s && s != (char *)-1 ? s : nullptr;
}

void svc_term_write(const char *s) {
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

void svc_term_mouse(bool on) {
    // Button presses, moves while held (1002), reported in the SGR form (1006).
    svc_term_write(on ? "\033[?1000h\033[?1002h\033[?1006h" : "\033[?1006l\033[?1002l\033[?1000l");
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

bool svc_term_open(int infd, int outfd) {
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
    if (!svc_term_cap("cup")) {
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
    auto capOr = [](const char *name) {
        const char *s = svc_term_cap(name);
        return s ? s : "";
    };
    char restore[512];
    snprintf(restore, sizeof restore, "\033[?2004l\033[?1006l\033[?1002l\033[?1000l%s%s%s%s", capOr("Se"),
             capOr("sgr0"), capOr("cnorm"), capOr("rmcup"));
    svc_term_signals(infd, restore, &shellMode);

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
    svc_term_keys_load();
    t.startMs = t.lastEventMs = svc_now_ms();
    t.forceAll = 1;
    t.shownBlock = 2;
    read_size();
    refresh();
    svc_term_mouse(true);
    svc_term_paste_mode(true);
    if (!svcState.exitHook) {
        atexit(at_exit);
        svcState.exitHook = 1;
    }
    return true;
}

static void shape_off(void) {
    svc_term_write(svc_term_cap("Se"));
    svcState.term.shownBlock = 2;
}

void svc_term_close(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr)
        return;
    if (!t.suspended) {
        svc_term_paste_mode(false);
        svc_term_mouse(false);
        shape_off();
        curs_set(1);
        endwin();
    }
    svc_term_signals_off();
    delscreen((SCREEN *)t.scr);
    t.scr = nullptr;
    if (t.in && t.in != stdin)
        fclose(t.in);
    if (t.out && t.out != stdout)
        fclose(t.out);
    t.in = t.out = nullptr;
}

void svc_term_suspend(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr || t.suspended)
        return;
    svc_term_paste_mode(false);
    svc_term_mouse(false);
    shape_off();
    curs_set(1);
    endwin();
    svc_term_sig_active(false);
    t.suspended = 1;
}

void svc_term_resume(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr || !t.suspended)
        return;
    t.suspended = 0;
    reset_prog_mode();
    svc_term_sig_active(true);
    clearok(curscr, TRUE);
    t.forceAll = 1;
    svc_term_mouse(true);
    svc_term_paste_mode(true);
    svc_term_present();
}

void svc_term_resize(void) {
    struct winsize ws;
    if (ioctl(svcState.term.outfd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    read_size();
    clearok(curscr, TRUE);
    svcState.term.forceAll = 1;
}

void svc_term_beep(void) {
    if (svcState.term.scr && !svcState.term.suspended)
        beep();
}
