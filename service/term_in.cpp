// The terminal backend's input: bytes from the terminal through the key
// decoder into events. A pointer press on the cell of the previous press
// within 300 ms is a double click; while the button is held still the
// backend repeats a hold event every 50 ms, so that scroll-bar holds go on.
// A bracketed paste comes as the characters it types, one event each, as
// it is read.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include "service/keycodes.h"
#include "service/keydec.h"
#include "service/state.h"

// A paste whose end has not come after this long of silence is over: a
// lost end must not turn every later key into text.
enum { DOUBLE_MS = 300, REPEAT_MS = 50, PASTE_IDLE_MS = 1000 };

// Goes out with the set-up or the give-back it belongs to.
void svc_term_paste_mode(bool on) {
    static const char ON[] = "\033[?2004h", OFF[] = "\033[?2004l";
    svc_out(on ? ON : OFF, sizeof ON - 1);
}

// Waits up to ms (-1: no limit) for bytes; false on time-out, or when a
// signal left a note for the input loop.
static bool fill(int ms) {
    TERMSTATE &t = svcState.term;
    if (t.inlen >= (int)sizeof t.inbuf)
        return true;
    int wake = svc_term_wake_fd();
    struct pollfd p[2] = {{t.infd, POLLIN, 0}, {wake, POLLIN, 0}};
    int n = poll(p, wake >= 0 ? 2 : 1, ms);
    if (n <= 0)
        return false;
    if (wake >= 0 && p[1].revents) {
        svc_term_woken();
        return false;
    }
    ssize_t got = read(t.infd, t.inbuf + t.inlen, sizeof t.inbuf - (size_t)t.inlen);
    // The terminal is gone: end as on a hang-up.
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN))
        svc_finish(129);
    if (got < 0)
        return false;
    t.inlen += (int)got;
    return true;
}

// fill for the rest of a sequence: a signal does not cut the delay short.
static bool fill_within(int ms) {
    long long end = svc_now_ms() + ms;
    for (;;) {
        if (fill(ms))
            return true;
        long long left = end - svc_now_ms();
        if (left <= 0)
            return false;
        ms = (int)left;
    }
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

static void decode_now(bool final, KDRESULT *r) {
    TERMSTATE &t = svcState.term;
    if (t.pasting)
        svc_paste_decode(t.inbuf, t.inlen, final, t.utf8, r);
    else
        svc_key_decode(t.inbuf, t.inlen, final, t.seqs, t.nseqs, t.utf8, r);
}

// One decoded item from the buffer (a key, a pointer report, or inside a
// paste the character it types), waiting out the escape delay for the
// rest of a sequence. False when the buffer is empty.
static bool decode(KDRESULT *r) {
    TERMSTATE &t = svcState.term;
    if (t.inlen == 0)
        return false;
    decode_now(false, r);
    while (r->kind == KD_MORE) {
        if (!fill_within(t.escDelay)) {
            decode_now(true, r);
            break;
        }
        decode_now(false, r);
    }
    if (r->kind == KD_MORE) { // cannot happen with final set; be safe
        r->kind = KD_NONE;
        r->used = t.inlen;
    }
    consume(r->used > 0 ? r->used : 1);
    return true;
}

// A pointer report into an event; false when it gives none.
static bool pointer(const KDMOUSE &report, SVCEV *ev) {
    TERMSTATE &t = svcState.term;
    // The terminal counts from its corner, the screen from its own.
    KDMOUSE m = report;
    m.row = (decltype(m.row))(m.row - t.top);
    m.col = (decltype(m.col))(m.col - t.left);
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
    long long now = svc_now_ms();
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

bool svc_term_take(SVCEV *ev) {
    TERMSTATE &t = svcState.term;
    // Given back for a key without echo: events need the screen again.
    if (t.suspended)
        svc_term_resume();
    for (;;) {
        svc_term_signals_due();
        if (svc_term_resized())
            svc_term_resize();
        if (t.releaseDue) {
            t.releaseDue = 0;
            *ev = SVCEV{};
            ev->type = EVT_RELEASE;
            ev->row = svcState.ptrRow;
            ev->col = svcState.ptrCol;
            return true;
        }
        KDRESULT r;
        bool inPaste = t.pasting;
        if (!decode(&r))
            return false;
        if (inPaste)
            t.pasteMs = svc_now_ms();
        if (r.kind == KD_PASTE || r.kind == KD_PASTE_END) {
            t.pasting = r.kind == KD_PASTE;
            t.pasteMs = svc_now_ms();
            continue;
        }
        if (t.small) {
            // Nothing of the screen shows, so no key acts on it; but a
            // terminal of 80 x 24 may not grow, so Ctrl+C leaves, as the
            // terminal's interrupt would (its handler gives the terminal
            // back first).
            if (r.kind == KD_KEY && r.key == KEY_CTRL_C && t.sig.open)
                raise(SIGINT);
            continue;
        }
        if (r.kind == KD_KEY) {
            t.overlay = 0; // console text stays up until the next key
            t.pendingLen = 0;
            *ev = SVCEV{};
            ev->type = EVT_KEY;
            ev->key = r.key;
            ev->row = svcState.ptrRow;
            ev->col = svcState.ptrCol;
            t.lastEventMs = svc_now_ms();
            return true;
        }
        if (r.kind == KD_MOUSE && pointer(r.mouse, ev)) {
            t.lastEventMs = svc_now_ms();
            return true;
        }
    }
}

bool svc_term_wait(SVCEV *ev) {
    TERMSTATE &t = svcState.term;
    long long now = svc_now_ms();
    int wait = -1;
    if (t.held && !t.small) {
        long long left = t.lastEventMs + REPEAT_MS - now;
        wait = left < 0 ? 0 : (int)left;
    }
    if (t.pasting) {
        long long left = t.pasteMs + PASTE_IDLE_MS - now;
        int idle = left < 0 ? 0 : (int)left;
        wait = wait < 0 || idle < wait ? idle : wait;
    }
    if (fill(wait))
        return false;
    now = svc_now_ms();
    if (t.pasting && now >= t.pasteMs + PASTE_IDLE_MS)
        t.pasting = 0;
    if (t.held && !t.small && now >= t.lastEventMs + REPEAT_MS) {
        *ev = SVCEV{};
        ev->type = EVT_HOLD;
        ev->row = svcState.ptrRow;
        ev->col = svcState.ptrCol;
        t.lastEventMs = now;
        return true;
    }
    return false;
}

// Ctrl+C at "Press a key" is that key: the prompt's mode sends no signals.
// A stop from outside gives the terminal its usual mode while stopped.
int svc_term_key_cooked(void) {
    TERMSTATE &t = svcState.term;
    if (!t.taken)
        return -1;
    struct termios old, raw;
    if (tcgetattr(t.infd, &old) != 0)
        return -1;
    raw = old;
    raw.c_lflag &= (tcflag_t) ~(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(t.infd, TCSANOW, &raw);
    int key = -1;
    unsigned char b[32];
    for (;;) {
        int wake = svc_term_wake_fd();
        struct pollfd p[2] = {{t.infd, POLLIN, 0}, {wake, POLLIN, 0}};
        int n = poll(p, wake >= 0 ? 2 : 1, -1);
        if (n < 0 && errno != EINTR)
            break;
        if (n > 0 && wake >= 0 && p[1].revents) {
            svc_term_woken();
            if (t.sig.stop) {
                tcsetattr(t.infd, TCSANOW, &old);
                svc_term_signals_due();
                tcsetattr(t.infd, TCSANOW, &raw);
            }
            svc_term_signals_due();
            continue;
        }
        if (n <= 0)
            continue;
        ssize_t got = read(t.infd, b, sizeof b);
        if (got > 0)
            key = b[0];
        if (got >= 0 || (errno != EINTR && errno != EAGAIN))
            break;
    }
    // The rest of a key's sequence, if any.
    struct pollfd p = {t.infd, POLLIN, 0};
    while (key >= 0 && poll(&p, 1, 30) > 0 && read(t.infd, b, sizeof b) > 0) {
    }
    tcsetattr(t.infd, TCSANOW, &old);
    return key;
}
