// Console text while the terminal backend holds the screen: kept whole
// (its tail) for the lines below the screen and for the replay when the
// terminal is given back, and its last lines since the last key for the
// overlay over the bottom rows.
#include <cstring>

#include "service/state.h"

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

void svc_term_print(const char *text) {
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

void svc_term_console_out(void) {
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
