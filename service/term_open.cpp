// The terminal backend's set-up: taking the terminal (its description
// from terminfo, raw mode, the alternate screen, mouse reporting), giving
// it back in its original state, handing it over for a while and taking
// it again, and its size, with the screen centred in a larger one.
//
// The routines that give the terminal back and take it again are the
// ones every other part uses (signals, commands, the key without echo):
// svc_term_suspend and svc_term_resume, svc_term_close at the end.
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "service/command.h"
#include "service/state.h"
#include "service/term_info.h"

static void at_exit(void) {
    svc_shutdown();
}

const char *svc_term_cap(const char *name) {
    return svc_ti_str(name);
}

static void outs(const char *s) {
    if (s)
        svc_out(s, strlen(s));
}

void svc_term_write(const char *s) {
    outs(s);
    svc_out_flush();
}

// Button presses, moves while held (1002), reported in the SGR form (1006).
static const char MOUSE_ON[] = "\033[?1000h\033[?1002h\033[?1006h";
static const char MOUSE_OFF[] = "\033[?1006l\033[?1002l\033[?1000l";

void svc_term_mouse(bool on) {
    svc_term_write(on ? MOUSE_ON : MOUSE_OFF);
    svcState.term.mouse = on;
}

static void read_size(void) {
    TERMSTATE &t = svcState.term;
    struct winsize ws;
    // Either side of the terminal knows its size.
    if ((ioctl(t.outfd, TIOCGWINSZ, &ws) == 0 || ioctl(t.infd, TIOCGWINSZ, &ws) == 0) &&
        ws.ws_row > 0 && ws.ws_col > 0) {
        t.lines = (s16)(ws.ws_row > 999 ? 999 : ws.ws_row);
        t.cols = (s16)(ws.ws_col > 999 ? 999 : ws.ws_col);
    } else {
        int l = svc_ti_num("lines"), c = svc_ti_num("cols");
        t.lines = (s16)(l > 0 && l < 1000 ? l : SCR_ROWS);
        t.cols = (s16)(c > 0 && c < 1000 ? c : SCR_COLS);
    }
    t.small = t.lines < SCR_ROWS || t.cols < SCR_COLS;
    t.top = t.small ? 0 : (s16)((t.lines - SCR_ROWS) / 2);
    t.left = t.small ? 0 : (s16)((t.cols - SCR_COLS) / 2);
}

// The program's mode: bytes as they come (Ctrl+C and Ctrl+Z are keys of
// the panels), nothing echoed, line feeds sent as they are.
static void raw_mode(struct termios *m) {
    m->c_iflag &= (tcflag_t) ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    m->c_oflag &= (tcflag_t) ~(ONLCR | OCRNL | ONLRET);
    m->c_lflag &= (tcflag_t) ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    m->c_cflag |= CS8;
    m->c_cc[VMIN] = 1;
    m->c_cc[VTIME] = 0;
}

// What makes the terminal the program's: its mode set before, then the
// alternate screen, the line-drawing set, the cursor hidden, the mouse.
static void take_screen(void) {
    TERMSTATE &t = svcState.term;
    tcsetattr(t.infd, TCSANOW, &t.rawMode);
    svc_out_forget();
    outs(t.caps.smcup);
    outs(t.caps.enacs);
    outs(MOUSE_ON);
    t.mouse = 1;
    svc_term_paste_mode(true);
    t.forceAll = 1;
}

// Leaving the program's screen. A terminal without an alternate screen
// (the Linux console, a VT100) keeps the panels where the shell's prompt or
// a command's output would land in the middle of them: clear it instead.
static const char *leave_seq(const TERMCAPS &c) {
    return c.rmcup[0] ? c.rmcup : c.clear;
}

// The bytes that give it back, in the order the fatal signals send them.
static void restore_bytes(char *out, size_t room) {
    const TERMCAPS &c = svcState.term.caps;
    snprintf(out, room, "\033[?2004l%s%s%s%s%s", MOUSE_OFF, c.Se, c.sgr0, c.cnorm, leave_seq(c));
}

bool svc_term_open(int infd, int outfd) {
    TERMSTATE &t = svcState.term;
    // The program's own locale, as set up here; only one this system lacks
    // is read by its name.
    t.utf8 = setlocale(LC_CTYPE, "") ? strcmp(nl_langinfo(CODESET), "UTF-8") == 0
                                     : svc_locale_utf8();
    t.infd = infd;
    t.outfd = outfd;
    struct termios shellMode;
    if (tcgetattr(infd, &shellMode) != 0)
        return false;
    // Without cursor addressing (a "dumb" terminal) the screen cannot be
    // shown at all: refuse the terminal rather than garble it.
    if (!svc_ti_setup(outfd) || !svc_caps_load())
        return false;
    if (infd == 0 && outfd == 1) {
        t.in = stdin;
        t.out = stdout;
    } else {
        t.in = fdopen(dup(infd), "r");
        t.out = fdopen(dup(outfd), "w");
        if (!t.in || !t.out) {
            if (t.in)
                fclose(t.in);
            if (t.out)
                fclose(t.out);
            t.in = t.out = nullptr;
            return false;
        }
    }
    const char *nc = getenv("NO_COLOR");
    if (nc && *nc) {
        t.colour = 0;
        t.colours16 = 0;
    }
    t.shellMode = shellMode;
    t.rawMode = shellMode;
    raw_mode(&t.rawMode);
    t.taken = 1;
    t.suspended = 0;
    t.shaped = 0;
    t.outLen = 0;
    memset(t.cellCache, 0, sizeof t.cellCache); // the form may have changed

    char restore[512];
    restore_bytes(restore, sizeof restore);
    svc_term_signals(infd, restore, &shellMode);

    const char *ed = getenv("ESCDELAY");
    t.escDelay = ed && *ed ? atoi(ed) : 25;
    if (t.escDelay < 0 || t.escDelay > 10000)
        t.escDelay = 25;
    svc_term_keys_load();
    t.startMs = t.lastEventMs = svc_now_ms();
    read_size();
    // The set-up goes out with the first screen, in one write.
    take_screen();
    if (!svcState.exitHook) {
        atexit(at_exit);
        svcState.exitHook = 1;
    }
    return true;
}

// The terminal as it was: the mouse off, the cursor's shape and
// visibility, the pen, the normal screen, then its mode.
static void give_screen(void) {
    TERMSTATE &t = svcState.term;
    const TERMCAPS &c = t.caps;
    svc_term_paste_mode(false);
    outs(MOUSE_OFF);
    t.mouse = 0;
    // The reset is the terminal's own shape (often a steady block), not the
    // one the user set up: send it only where the program changed it.
    if (t.shaped)
        outs(c.Se);
    t.shaped = 0;
    outs(c.sgr0);
    outs(c.cnorm);
    outs(leave_seq(c));
    svc_out_flush();
    svc_out_forget();
    tcsetattr(t.infd, TCSADRAIN, &t.shellMode);
}

void svc_term_close(void) {
    TERMSTATE &t = svcState.term;
    if (!t.taken)
        return;
    if (!t.suspended)
        give_screen();
    svc_term_signals_off();
    t.taken = 0;
    t.suspended = 0;
    if (t.in && t.in != stdin)
        fclose(t.in);
    if (t.out && t.out != stdout)
        fclose(t.out);
    t.in = t.out = nullptr;
}

void svc_term_suspend(void) {
    TERMSTATE &t = svcState.term;
    if (!t.taken || t.suspended)
        return;
    give_screen();
    svc_term_sig_active(false);
    t.suspended = 1;
}

void svc_term_resume(void) {
    TERMSTATE &t = svcState.term;
    if (!t.taken || !t.suspended)
        return;
    t.suspended = 0;
    svc_term_sig_active(true);
    // Mouse reports were off meanwhile: a button held then was let go
    // unseen, and a drag would go on with the next press.
    t.releaseDue = t.held;
    t.held = 0;
    t.pressIgnored = 0;
    read_size();
    take_screen();
    svc_term_present();
}

void svc_term_resize(void) {
    read_size();
    svcState.term.forceAll = 1;
}

void svc_term_beep(void) {
    TERMSTATE &t = svcState.term;
    if (t.taken && !t.suspended)
        svc_term_write(t.caps.bel[0] ? t.caps.bel : "\a");
}
