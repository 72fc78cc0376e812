// The headless backend's event script: one command a line, read only when
// the program asks for its next event, so that the dumps before a faulty
// line are written before the run ends on it.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "service/glyph.h"
#include "service/keycodes.h"
#include "service/keydec.h"
#include "service/script.h"
#include "service/state.h"

// Decodes one UTF-8 character at s (length left n); returns the bytes it
// takes, or 0 when s does not start a valid sequence.
static int utf8_char(const unsigned char *s, size_t n, u32 *out) {
    if (n == 0)
        return 0;
    unsigned char b = s[0];
    // The lead byte alone fixes the length; a stray continuation byte (10xxxxxx) gets 0 and is
    // refused.
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3
              : (b & 0xF8) == 0xF0 ? 4 : 0;
    // A sequence cut short by the end of the text is refused here, before the loop could read past
    // it.
    if (len == 0 || (size_t)len > n)
        return 0;
    u32 u = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    for (int i = 1; i < len; i++) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 86 91 gives 2, then 0x86, then 0x2191, the up
        // arrow.
        u = u << 6 | (s[i] & 0x3F);
    }
    *out = u;
    return len;
}

// The entry named so (with the given compare), among the key-name table's
// names and the script's own. The first letters are held against each
// other before the whole names: a script names a key with every line.
static const SVCKEY *named(const char *name, int (*same)(const char *, const char *),
                           bool anyCase) {
    unsigned char first = (unsigned char)name[0];
    if (anyCase)
        first = (unsigned char)tolower(first);
    for (const SVCKEY &k : SVCKEYS) {
        if (!k.name || !(k.flags & (KT_NAME | KT_SCRIPT)))
            continue;
        unsigned char f = (unsigned char)k.name[0];
        if ((anyCase ? (unsigned char)tolower(f) : f) == first && same(k.name, name) == 0)
            return &k;
    }
    return nullptr;
}

bool svc_script_key(const char *name, u16 *code) {
    if (name[0] == '0' && (name[1] == 'x' || name[1] == 'X') && name[2]) {
        char *end;
        unsigned long v = strtoul(name + 2, &end, 16);
        if (*end || strlen(name + 2) > 4)
            return false;
        *code = (u16)v;
        return true;
    }
    const SVCKEY *k = named(name, strcmp, false);
    if (!k)
        k = named(name, strcasecmp, true);
    if (k)
        return *code = k->code, true;
    // A single character names itself.
    u32 u;
    size_t len = strlen(name);
    int used = utf8_char((const unsigned char *)name, len, &u);
    if (used > 0 && (size_t)used == len) {
        int b = svc_glyph_byte(u);
        if (b > 0)
            return *code = (u16)b, true;
    }
    return false;
}

[[noreturn]] static void bad_line(const char *why, const char *what) {
    fflush(stdout);
    fprintf(stderr, "rerizud: script line %u: %s%s%s\n", svcState.script.line, why,
            what ? ": " : "", what ? what : "");
    svc_finish(2);
}

void svc_script_bad_line(const char *why, const char *what) {
    bad_line(why, what);
}

// The next byte of the script, or EOF at its end.
static int next_byte(void) {
    SCRIPTSTATE &s = svcState.script;
    if (s.file)
        return getc(s.file);
    if (!s.text || !s.text[s.pos])
        return EOF;
    return (unsigned char)s.text[s.pos++];
}

// Next line without its line end into lineBuf; false at the end. A line
// that passes the limit is a bad line there and then, so that an endless
// one (/dev/zero) is never held whole.
static bool read_line(void) {
    SCRIPTSTATE &s = svcState.script;
    size_t n = 0;
    bool nul = false;
    int c;
    while ((c = next_byte()) != EOF && c != '\n') {
        // One byte over the limit may be the CR of a CR LF.
        if (n > SCRIPT_LINE_MAX) {
            s.line++;
            bad_line("the line is longer than 65536 bytes", nullptr);
        }
        if (n + 1 >= s.lineCap) {
            size_t cap = s.lineCap ? s.lineCap * 2 : 256;
            if (cap > SCRIPT_LINE_MAX + 2)
                cap = SCRIPT_LINE_MAX + 2;
            char *grown = (char *)realloc(s.lineBuf, cap);
            if (!grown) {
                s.line++;
                bad_line("no memory for the line", nullptr);
            }
            s.lineBuf = grown;
            s.lineCap = cap;
        }
        nul |= c == 0;
        s.lineBuf[n++] = (char)c;
    }
    if (c == EOF && s.file && ferror(s.file)) {
        s.line++;
        bad_line("the script cannot be read", strerror(errno));
    }
    if (c == EOF && n == 0)
        return false;
    s.line++;
    while (n > 0 && s.lineBuf[n - 1] == '\r')
        n--;
    if (n > SCRIPT_LINE_MAX)
        bad_line("the line is longer than 65536 bytes", nullptr);
    if (nul)
        bad_line("the line holds a NUL byte", nullptr);
    if (!s.lineBuf) {
        s.lineBuf = (char *)malloc(1);
        if (!s.lineBuf)
            bad_line("no memory for the line", nullptr);
        s.lineCap = 1;
    }
    s.lineBuf[n] = '\0';
    return true;
}

static bool blank(char c) {
    return c == ' ' || c == '\t';
}

static const char *skip_blanks(const char *p) {
    while (blank(*p))
        p++;
    return p;
}

// A whole decimal number, at most 6 digits, optionally negative.
static bool number(const char *p, const char **end, long *v) {
    const char *q = p;
    if (*q == '-')
        q++;
    int digits = 0;
    // Stops after a seventh digit, which is enough to tell that the number is too long and keeps
    // strtol within range.
    while (*q >= '0' && *q <= '9' && digits < 7)
        q++, digits++;
    // The number must end at a blank or at the end of the text, so "12a" fails.
    if (digits == 0 || digits > 6 || (*q && !blank(*q)))
        return false;
    *v = strtol(p, nullptr, 10);
    *end = q;
    return true;
}

// "R C" or "y=Y x=X" into ev; false when the text is neither or out of
// the screen.
static bool position(const char *p, SVCEV *ev) {
    int rh = svcState.rowHeight;
    long a, b;
    const char *q;
    if (p[0] == 'y' && p[1] == '=') {
        if (!number(p + 2, &q, &a))
            return false;
        q = skip_blanks(q);
        if (q[0] != 'x' || q[1] != '=' || !number(q + 2, &q, &b))
            return false;
        if (*skip_blanks(q))
            return false;
        if (a < 0 || a >= SCR_ROWS * rh || b < 0 || b >= SCR_COLS * 8)
            return false;
        ev->pixel = 1;
        ev->y = (s16)a;
        ev->x = (s16)b;
        // With a row height of 16, y=100 x=20 falls in row 6, column 2.
        ev->row = (s16)(a / rh);
        ev->col = (s16)(b / 8);
        return true;
    }
    if (!number(p, &q, &a))
        return false;
    q = skip_blanks(q);
    if (!number(q, &q, &b) || *skip_blanks(q))
        return false;
    if (a < 0 || a >= SCR_ROWS || b < 0 || b >= SCR_COLS)
        return false;
    // y and x keep the zeros the caller put there; only row and col hold the place.
    ev->pixel = 0;
    ev->row = (s16)a;
    ev->col = (s16)b;
    return true;
}

static void queue(const SVCEV *ev, u8 type, u8 dbl) {
    SCRIPTSTATE &s = svcState.script;
    SVCEV &q = s.queue[(s.queueHead + s.queueLen) % 8];
    q = *ev;
    q.type = type;
    q.dbl = dbl;
    s.queueLen++;
}

// Turns the text of a `type` command into code-page bytes, in place.
static void type_text(char *text) {
    unsigned char *in = (unsigned char *)text, *out = in;
    size_t n = strlen(text);
    while (n > 0) {
        u32 u;
        int used = utf8_char(in, n, &u);
        int b;
        if (used == 0) {
            b = *in; // not UTF-8: the byte as it is
            used = 1;
        } else {
            b = svc_glyph_byte(u);
            if (b <= 0) {
                // The text is half rewritten by now: name the character.
                char what[16];
                snprintf(what, sizeof what, "U+%04X", (unsigned)u);
                bad_line("character without a code-page byte", what);
            }
        }
        *out++ = (unsigned char)b;
        in += used;
        n -= (size_t)used;
    }
    *out = '\0';
}

// Turns the text of a `paste` command into the keys a paste of it types,
// in place: \n is a line end and \\ a backslash; then every character
// as the terminal's paste gives it (a line end a blank, and so on).
static void paste_text(char *text) {
    char *out = text;
    for (const char *in = text; *in; in++) {
        if (in[0] == '\\' && (in[1] == 'n' || in[1] == '\\')) {
            *out++ = in[1] == 'n' ? '\n' : '\\';
            in++;
        } else {
            *out++ = *in;
        }
    }
    size_t n = (size_t)(out - text);
    unsigned char *buf = (unsigned char *)text;
    size_t at = 0, put = 0;
    while (at < n) {
        KDRESULT r;
        svc_paste_decode(buf + at, (int)(n - at), true, true, &r);
        // The whole text is the paste: a closing sequence in it is text
        // too, its Esc a blank like any other.
        if (r.kind != KD_KEY || r.used <= 0) {
            r.used = 1;
            r.key = ' ';
        }
        at += (size_t)r.used;
        buf[put++] = (unsigned char)r.key;
    }
    buf[put] = '\0';
}

// Carries out one line; returns true when it queued events.
static bool command(char *text) {
    SCRIPTSTATE &s = svcState.script;
    char *p = (char *)skip_blanks(text);
    if (*p == '\0' || *p == '#')
        return false;
    char *word = p;
    while (*p && !blank(*p))
        p++;
    size_t wlen = (size_t)(p - word);
    char *rest = (char *)skip_blanks(p);
    // Arguments end before trailing blanks.
    size_t rlen = strlen(rest);
    auto is = [&](const char *w) { return wlen == strlen(w) && strncmp(word, w, wlen) == 0; };

    if (is("type") || is("paste")) {
        char *t = *p ? p + 1 : p;
        if (is("type"))
            type_text(t);
        else
            paste_text(t);
        s.typing = t;
        return true;
    }
    while (rlen > 0 && blank(rest[rlen - 1]))
        rest[--rlen] = '\0';
    SVCEV ev = {};
    if (is("key")) {
        if (!svc_script_key(rest, &ev.key))
            bad_line("unknown key name", rest);
        queue(&ev, EVT_KEY, 0);
        return true;
    }
    if (is("move") || is("press") || is("release") || is("click") || is("dclick")) {
        if (!position(rest, &ev))
            bad_line("expected a screen cell \"ROW COL\" (0-24, 0-79) or \"y=Y x=X\"", rest);
        if (is("move"))
            queue(&ev, EVT_MOVE, 0);
        else if (is("press"))
            queue(&ev, EVT_PRESS, 0);
        else if (is("release"))
            queue(&ev, EVT_RELEASE, 0);
        else {
            queue(&ev, EVT_PRESS, 0);
            queue(&ev, EVT_RELEASE, 0);
            if (is("dclick")) {
                queue(&ev, EVT_PRESS, 1);
                queue(&ev, EVT_RELEASE, 0);
            }
        }
        return true;
    }
    if (is("wheel")) {
        // wheel up|down ROW COL: one notch at that place.
        u8 type = 0;
        const char *at = rest;
        if (strncmp(rest, "up", 2) == 0 && blank(rest[2])) {
            type = EVT_WHEELUP;
            at = skip_blanks(rest + 2);
        } else if (strncmp(rest, "down", 4) == 0 && blank(rest[4])) {
            type = EVT_WHEELDOWN;
            at = skip_blanks(rest + 4);
        }
        if (!type || !position(at, &ev))
            bad_line("expected wheel up|down ROW COL", rest);
        queue(&ev, type, 0);
        return true;
    }
    if (is("hold")) {
        long n;
        const char *end;
        if (!number(rest, &end, &n) || n < 0 || *skip_blanks(end))
            bad_line("expected a count of events", rest);
        s.holdLeft = n;
        return n > 0;
    }
    if (is("insert")) {
        if (strcmp(rest, "on") == 0)
            svcState.insert = 1;
        else if (strcmp(rest, "off") == 0)
            svcState.insert = 0;
        else
            bad_line("expected insert on or insert off", rest);
        return false;
    }
    if (is("dump")) {
        if (rlen == 0)
            svc_dump_write(false);
        else if (strcmp(rest, "codes") == 0)
            svc_dump_write(true);
        else
            bad_line("expected dump or dump codes", rest);
        return false;
    }
    *p = '\0';
    bad_line("unknown command", word);
}

bool svc_script_next(SVCEV *ev) {
    SCRIPTSTATE &s = svcState.script;
    for (;;) {
        if (s.queueLen > 0) {
            *ev = s.queue[s.queueHead];
            s.queueHead = (s.queueHead + 1) % 8;
            s.queueLen--;
            return true;
        }
        if (s.typing && *s.typing) {
            *ev = SVCEV{};
            ev->type = EVT_KEY;
            ev->key = (u8)*s.typing++;
            ev->row = svcState.ptrRow;
            ev->col = svcState.ptrCol;
            return true;
        }
        s.typing = nullptr;
        if (s.holdLeft > 0) {
            s.holdLeft--;
            *ev = SVCEV{};
            ev->type = EVT_HOLD;
            ev->row = svcState.ptrRow;
            ev->col = svcState.ptrCol;
            return true;
        }
        if (!read_line())
            return false;
        command(s.lineBuf);
    }
}

void svc_script_reset(void) {
    SCRIPTSTATE &s = svcState.script;
    if (s.file && s.fileOwned)
        fclose(s.file);
    free(s.text);
    free(s.lineBuf);
    if (s.dump && s.dumpOwned)
        fclose(s.dump);
    s = SCRIPTSTATE{};
}
