// The terminal backend's input: bytes from the terminal through the key
// decoder into events. A pointer press on the cell of the previous press
// within 300 ms is a double click; while the button is held still the
// backend repeats a hold event every 50 ms, so that scroll-bar holds go on.
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#define NCURSES_WIDECHAR 1
#define WINDOW NCWINDOW
#include <curses.h>
#undef WINDOW

#include "service/keycodes.h"
#include "service/keydec.h"
#include "service/svcint.h"

enum { DOUBLE_MS = 300, REPEAT_MS = 50 };

static KDSEQ seqs[96];
static int nseqs;

static void add_seq(const char *cap, u16 code) {
    char *s = tigetstr(cap);
    if (!s || s == (char *)-1 || s[0] != '\033' || strlen(s) >= sizeof seqs[0].seq || !code)
        return;
    if (nseqs >= (int)(sizeof seqs / sizeof seqs[0]))
        return;
    strcpy(seqs[nseqs].seq, s);
    seqs[nseqs].code = code;
    nseqs++;
}

void TERMKEYSLOAD(void) {
    nseqs = 0;
    // kf1-kf12 plain, kf13-24 Shift, kf25-36 Ctrl, kf37-48 Ctrl+Shift,
    // kf49-60 Alt, as the xterm descriptions number them.
    for (int n = 1; n <= 60; n++) {
        char name[8];
        snprintf(name, sizeof name, "kf%d", n);
        int f = (n - 1) % 12 + 1, group = (n - 1) / 12;
        static const u8 MODS[5] = {0, KM_SHIFT, KM_CTRL, KM_CTRL, KM_ALT};
        add_seq(name, KCFKEY(f, MODS[group]));
    }
    static const struct {
        const char *cap;
        u8 key;
    } NAV[] = {
        {"kcuu1", KK_UP}, {"kcud1", KK_DOWN}, {"kcub1", KK_LEFT}, {"kcuf1", KK_RIGHT},
        {"khome", KK_HOME}, {"kend", KK_END}, {"kpp", KK_PGUP}, {"knp", KK_PGDN},
        {"kich1", KK_INS}, {"kdch1", KK_DEL},
    };
    for (const auto &k : NAV)
        add_seq(k.cap, KCNAMED(k.key, 0));
    add_seq("kcbt", KCNAMED(KK_TAB, KM_SHIFT));
    static const struct {
        const char *cap;
        u8 key;
    } EXT[] = {
        {"kUP", KK_UP}, {"kDN", KK_DOWN}, {"kLFT", KK_LEFT}, {"kRIT", KK_RIGHT},
        {"kHOM", KK_HOME}, {"kEND", KK_END}, {"kPRV", KK_PGUP}, {"kNXT", KK_PGDN},
        {"kIC", KK_INS}, {"kDC", KK_DEL},
    };
    for (const auto &k : EXT) {
        char name[12];
        snprintf(name, sizeof name, "%s3", k.cap);
        add_seq(name, KCNAMED(k.key, KM_ALT));
        snprintf(name, sizeof name, "%s5", k.cap);
        add_seq(name, KCNAMED(k.key, KM_CTRL));
    }
}

// Waits up to ms (-1: no limit) for bytes; false on time-out or a signal.
static bool fill(int ms) {
    TERMSTATE &t = svcState.term;
    if (t.inlen >= (int)sizeof t.inbuf)
        return true;
    struct pollfd p = {t.infd, POLLIN, 0};
    int n = poll(&p, 1, ms);
    if (n <= 0)
        return false;
    ssize_t got = read(t.infd, t.inbuf + t.inlen, sizeof t.inbuf - (size_t)t.inlen);
    // The terminal is gone: end as on a hang-up.
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
        SVCFINISH(129);
    if (got < 0)
        return false;
    t.inlen += (int)got;
    return true;
}

static void consume(int n) {
    TERMSTATE &t = svcState.term;
    if (n <= 0)
        return;
    if (n > t.inlen)
        n = t.inlen;
    memmove(t.inbuf, t.inbuf + n, (size_t)(t.inlen - n));
    t.inlen -= n;
}

// One decoded item from the buffer, waiting out the escape delay for the
// rest of a sequence. False when the buffer is empty.
static bool decode(KDRESULT *r) {
    TERMSTATE &t = svcState.term;
    if (t.inlen == 0)
        return false;
    KEYDECODE(t.inbuf, t.inlen, false, seqs, nseqs, t.utf8, r);
    while (r->kind == KD_MORE) {
        if (!fill(t.escDelay)) {
            KEYDECODE(t.inbuf, t.inlen, true, seqs, nseqs, t.utf8, r);
            break;
        }
        KEYDECODE(t.inbuf, t.inlen, false, seqs, nseqs, t.utf8, r);
    }
    if (r->kind == KD_MORE) { // cannot happen with final set; be safe
        r->kind = KD_NONE;
        r->used = t.inlen;
    }
    consume(r->used > 0 ? r->used : 1);
    return true;
}

// A pointer report into an event; false when it gives none.
static bool pointer(const KDMOUSE &m, SVCEV *ev) {
    TERMSTATE &t = svcState.term;
    bool inside = m.row >= 0 && m.row < SCR_ROWS && m.col >= 0 && m.col < SCR_COLS;
    // Wheel reports: button 0 away from the user, 1 towards.
    if (m.wheel) {
        if (!inside || m.button > 1)
            return false;
        *ev = SVCEV{};
        ev->type = m.button == 0 ? EVT_WHEELUP : EVT_WHEELDOWN;
        ev->row = m.row;
        ev->col = m.col;
        return true;
    }
    if (m.button != 0)
        return false;
    s16 row = m.row < 0 ? 0 : m.row >= SCR_ROWS ? SCR_ROWS - 1 : m.row;
    s16 col = m.col < 0 ? 0 : m.col >= SCR_COLS ? SCR_COLS - 1 : m.col;
    *ev = SVCEV{};
    ev->row = row;
    ev->col = col;
    long long now = SVCNOWMS();
    if (m.press) {
        if (!inside) {
            t.pressIgnored = 1;
            return false;
        }
        t.pressIgnored = 0;
        ev->type = EVT_PRESS;
        ev->dbl = now - t.lastPressMs <= DOUBLE_MS && row == t.lastPressRow &&
                  col == t.lastPressCol;
        // A third press starts a new pair.
        t.lastPressMs = ev->dbl ? 0 : now;
        t.lastPressRow = row;
        t.lastPressCol = col;
        t.held = 1;
        return true;
    }
    if (t.pressIgnored) {
        if (m.release)
            t.pressIgnored = 0;
        return false;
    }
    if (!t.held)
        return false;
    if (m.release) {
        t.held = 0;
        ev->type = EVT_RELEASE;
        return true;
    }
    if (row == svcState.ptrRow && col == svcState.ptrCol)
        return false;
    ev->type = EVT_MOVE;
    return true;
}

bool TERMNEXT(SVCEV *ev, bool) {
    TERMSTATE &t = svcState.term;
    // Given back for a key without echo: events need the screen again.
    if (t.suspended)
        TERMRESUME();
    for (;;) {
        if (TERMRESIZED())
            TERMRESIZE();
        KDRESULT r;
        if (decode(&r)) {
            if (t.small)
                continue;
            if (r.kind == KD_KEY) {
                t.overlay = 0; // console text stays up until the next key
                t.pendingLen = 0;
                *ev = SVCEV{};
                ev->type = EVT_KEY;
                ev->key = r.key;
                ev->row = svcState.ptrRow;
                ev->col = svcState.ptrCol;
                t.lastEventMs = SVCNOWMS();
                return true;
            }
            if (r.kind == KD_MOUSE && pointer(r.mouse, ev)) {
                t.lastEventMs = SVCNOWMS();
                return true;
            }
            continue;
        }
        TERMREFRESH();
        int wait = -1;
        if (t.held && !t.small) {
            long long left = t.lastEventMs + REPEAT_MS - SVCNOWMS();
            wait = left < 0 ? 0 : (int)left;
        }
        if (!fill(wait) && wait >= 0 && t.held) {
            *ev = SVCEV{};
            ev->type = EVT_HOLD;
            ev->row = svcState.ptrRow;
            ev->col = svcState.ptrCol;
            t.lastEventMs = SVCNOWMS();
            return true;
        }
    }
}

// One key with the terminal in its usual mode (after a command ran).
static int key_cooked(void) {
    TERMSTATE &t = svcState.term;
    struct termios old, raw;
    if (tcgetattr(t.infd, &old) != 0)
        return -1;
    raw = old;
    raw.c_lflag &= (tcflag_t) ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(t.infd, TCSANOW, &raw);
    unsigned char b[32];
    ssize_t n = read(t.infd, b, sizeof b);
    // The rest of a key's sequence, if any.
    struct pollfd p = {t.infd, POLLIN, 0};
    while (poll(&p, 1, 30) > 0 && read(t.infd, b, sizeof b) > 0) {
    }
    tcsetattr(t.infd, TCSANOW, &old);
    return n > 0 ? b[0] : -1;
}

int TERMGETKEY(void) {
    TERMSTATE &t = svcState.term;
    if (!t.scr)
        return -1;
    if (t.suspended)
        return key_cooked();
    for (;;) {
        SVCEV ev;
        TERMNEXT(&ev, false);
        if (ev.type == EVT_KEY)
            return ev.key;
        SVCAPPLY(&ev);
    }
}
