// Key decoding for the terminal backend: control bytes, UTF-8 characters,
// Alt as an escape prefix, the CSI and SS3 sequences of xterm, VTE, rxvt,
// screen, tmux and the Linux console, the sequences the terminal's own
// description names, xterm mouse reports (SGR 1006 and the old form), and
// the start of a bracketed paste (its text goes to term_paste.cpp).
#include <cstring>

#include "service/glyph.h"
#include "service/keymods.h"
#include "service/keydec.h"
#include "service/keycodes.h"

static void key(KDRESULT *out, int used, u16 code) {
    out->kind = code || used == 0 ? KD_KEY : KD_NONE;
    out->used = used;
    out->key = code;
}

static void none(KDRESULT *out, int used) {
    out->kind = KD_NONE;
    out->used = used;
    out->key = 0;
}

// xterm's modifier parameter (1 + bits: 1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
static u8 mods_of(long p) {
    if (p < 2)
        return 0;
    long b = p - 1;
    u8 m = 0;
    if (b & 1)
        m |= KM_SHIFT;
    if (b & (2 | 8))
        m |= KM_ALT;
    if (b & 4)
        m |= KM_CTRL;
    return m;
}

// The key a character types: its code-page byte, but none for a character
// whose byte stands below 0x20 or at 0x7F, where the codes are keys such as
// Enter and Esc (a typed ♪ is no Enter).
static u16 char_key(u32 ch) {
    int b = svc_glyph_byte(ch);
    return b >= 0x20 && b != 0x7F ? (u16)b : 0;
}

// The code of a character with modifiers (CSI u and modifyOtherKeys).
static u16 char_with(long ch, u8 mods) {
    switch (ch) {
    case 9: return svc_key_with(KK_TAB, mods);
    case 13: return svc_key_with(KK_ENTER, mods);
    case 27: return svc_key_with(KK_ESC, mods);
    case 8: case 127: return svc_key_with(KK_BKSP, mods);
    default: break;
    }
    if (ch <= 0 || ch > 0xFFFF)
        return 0;
    if ((mods & KM_CTRL) && ch < 128 && svc_key_ctrl((u8)ch))
        return svc_key_ctrl((u8)ch);
    if ((mods & KM_ALT) && ch < 128)
        return svc_key_alt((u8)ch);
    return char_key((u32)ch);
}

// CSI n ~ and its rxvt forms.
static u16 tilde_key(long n, u8 mods) {
    switch (n) {
    case 1: case 7: return svc_key_with(KK_HOME, mods);
    case 2: return svc_key_with(KK_INS, mods);
    case 3: return svc_key_with(KK_DEL, mods);
    case 4: case 8: return svc_key_with(KK_END, mods);
    case 5: return svc_key_with(KK_PGUP, mods);
    case 6: return svc_key_with(KK_PGDN, mods);
    case 11: case 12: case 13: case 14: case 15:
        return svc_key_fn((int)n - 10, mods);
    case 17: case 18: case 19: case 20: case 21:
        return svc_key_fn((int)n - 11, mods);
    case 23: case 24:
        return svc_key_fn((int)n - 12, mods);
    // The VT220's F13 to F20 stand for Shift+F1 to Shift+F8.
    case 25: return svc_key_fn(1, mods | KM_SHIFT);
    case 26: return svc_key_fn(2, mods | KM_SHIFT);
    case 28: return svc_key_fn(3, mods | KM_SHIFT);
    case 29: return svc_key_fn(4, mods | KM_SHIFT);
    case 31: return svc_key_fn(5, mods | KM_SHIFT);
    case 32: return svc_key_fn(6, mods | KM_SHIFT);
    case 33: return svc_key_fn(7, mods | KM_SHIFT);
    case 34: return svc_key_fn(8, mods | KM_SHIFT);
    default: return 0;
    }
}

// The letter finals shared by CSI and SS3: arrows, Home, End, F1-F4.
static u16 letter_key(unsigned char f, u8 mods) {
    switch (f) {
    case 'A': return svc_key_with(KK_UP, mods);
    case 'B': return svc_key_with(KK_DOWN, mods);
    case 'C': return svc_key_with(KK_RIGHT, mods);
    case 'D': return svc_key_with(KK_LEFT, mods);
    case 'H': return svc_key_with(KK_HOME, mods);
    case 'F': return svc_key_with(KK_END, mods);
    case 'P': return svc_key_fn(1, mods);
    case 'Q': return svc_key_fn(2, mods);
    case 'R': return svc_key_fn(3, mods);
    case 'S': return svc_key_fn(4, mods);
    default: return 0;
    }
}

// Up to three numeric parameters of a CSI sequence (p[i] = -1 when absent).
static void params(const unsigned char *s, int n, long p[3]) {
    p[0] = p[1] = p[2] = -1;
    int i = 0;
    for (int k = 0; k < n && i < 3; k++) {
        unsigned char c = s[k];
        if (c >= '0' && c <= '9') {
            p[i] = (p[i] < 0 ? 0 : p[i]) * 10 + (c - '0');
            if (p[i] > 100000)
                p[i] = 100000;
        } else if (c == ';') {
            i++;
        } else if (c == ':') {
            // sub-parameters: skip to the next ';'
            while (k + 1 < n && s[k + 1] != ';')
                k++;
        }
    }
}

static void mouse(KDRESULT *out, int used, int cb, long x, long y, bool sgr, bool up) {
    out->kind = KD_MOUSE;
    out->used = used;
    out->key = 0;
    KDMOUSE &m = out->mouse;
    m = KDMOUSE{};
    m.wheel = (cb & 64) != 0;
    m.motion = (cb & 32) != 0;
    m.button = (u8)(cb & 3);
    if (sgr) {
        m.release = up;
        m.press = !up && !m.motion && !m.wheel;
    } else {
        // The old form tells a release by button 3 and not which one.
        m.release = m.button == 3 && !m.motion && !m.wheel;
        if (m.release)
            m.button = 0;
        m.press = !m.release && !m.motion && !m.wheel;
    }
    m.row = (s16)(y - 1);
    m.col = (s16)(x - 1);
}

// ESC [ ... at buf (buf[0] = ESC, buf[1] = '['); alt adds Alt.
static void csi(const unsigned char *buf, int len, bool final, u8 alt, KDRESULT *out) {
    int i = 2;
    if (i < len && buf[i] == '<') {
        // SGR mouse: ESC [ < b ; x ; y M|m
        int k = i + 1;
        while (k < len && ((buf[k] >= '0' && buf[k] <= '9') || buf[k] == ';'))
            k++;
        if (k >= len) {
            if (final || len > 32)
                none(out, len);
            else
                out->kind = KD_MORE;
            return;
        }
        long p[3];
        params(buf + i + 1, k - i - 1, p);
        if ((buf[k] != 'M' && buf[k] != 'm') || p[0] < 0 || p[1] < 1 || p[2] < 1) {
            none(out, k + 1);
            return;
        }
        mouse(out, k + 1, (int)p[0], p[1], p[2], true, buf[k] == 'm');
        return;
    }
    if (i < len && buf[i] == 'M' && len >= 3) {
        // The old mouse form: ESC [ M b x y, each byte + 32.
        if (len < 6) {
            if (final)
                none(out, len);
            else
                out->kind = KD_MORE;
            return;
        }
        mouse(out, 6, buf[3] - 32, buf[4] - 32, buf[5] - 32, false, false);
        return;
    }
    if (i < len && buf[i] == '[') {
        // Linux console F1-F5: ESC [ [ A..E
        if (i + 1 >= len) {
            if (final)
                key(out, 1, KEY_ESC);
            else
                out->kind = KD_MORE;
            return;
        }
        unsigned char f = buf[i + 1];
        if (f >= 'A' && f <= 'E')
            key(out, i + 2, svc_key_fn(f - 'A' + 1, alt));
        else
            none(out, i + 2);
        return;
    }
    int k = i;
    while (k < len && buf[k] >= 0x20 && buf[k] <= 0x3F)
        k++;
    if (k >= len) {
        if (final)
            key(out, 1, KEY_ESC); // a lone Esc, the rest are characters
        else if (len > 32)
            none(out, len);
        else
            out->kind = KD_MORE;
        return;
    }
    unsigned char f = buf[k];
    if (f < 0x40 || f > 0x7E) {
        none(out, k);
        return;
    }
    // Private sequences (replies to queries) are no keys.
    if (k > i && buf[i] >= 0x3C && buf[i] <= 0x3F) {
        none(out, k + 1);
        return;
    }
    long p[3];
    params(buf + i, k - i, p);
    u8 mods = (u8)(mods_of(p[1]) | alt);
    int used = k + 1;
    u16 code = 0;
    switch (f) {
    case 'A': case 'B': case 'C': case 'D': case 'H': case 'F':
    case 'P': case 'Q': case 'R': case 'S':
        code = letter_key(f, mods);
        break;
    case 'Z':
        code = svc_key_with(KK_TAB, KM_SHIFT);
        break;
    case '~':
        // The start of a bracketed paste; an end without a start is dropped.
        if (p[0] == 200 && !alt) {
            none(out, used);
            out->kind = KD_PASTE;
            return;
        }
        if (p[0] == 27)
            code = char_with(p[2], mods); // modifyOtherKeys
        else
            code = tilde_key(p[0], mods);
        break;
    case '^': // rxvt: Ctrl
        code = tilde_key(p[0], (u8)(mods | KM_CTRL));
        break;
    case '$': // rxvt: Shift
        code = tilde_key(p[0], (u8)(mods | KM_SHIFT));
        break;
    case '@': // rxvt: Ctrl+Shift
        code = tilde_key(p[0], (u8)(mods | KM_CTRL | KM_SHIFT));
        break;
    case 'u':
        code = char_with(p[0], mods);
        break;
    case 'a': case 'b': case 'c': case 'd': // rxvt: Shift+arrow
        code = letter_key((unsigned char)(f - 'a' + 'A'), mods);
        break;
    default:
        break;
    }
    if (code)
        key(out, used, code);
    else
        none(out, used);
}

// ESC O x, with an optional modifier digit (old xterm: ESC O 5 P).
static void ss3(const unsigned char *buf, int len, bool final, u8 alt, KDRESULT *out) {
    int k = 2;
    long m = 0;
    while (k < len && buf[k] >= '0' && buf[k] <= '9' && k < 6)
        m = m * 10 + (buf[k++] - '0');
    if (k >= len) {
        if (final)
            key(out, 1, KEY_ESC);
        else
            out->kind = KD_MORE;
        return;
    }
    unsigned char f = buf[k];
    u8 mods = (u8)(mods_of(m) | alt);
    u16 code = letter_key(f, mods);
    if (!code) {
        static const char PAD[] = "pqrstuvwxy"; // keypad 0-9 in application mode
        const char *d = strchr(PAD, f);
        if (f == 'M')
            code = svc_key_with(KK_ENTER, mods);
        else if (f >= 'a' && f <= 'd') // rxvt: Ctrl+arrow
            code = letter_key((unsigned char)(f - 'a' + 'A'), (u8)(mods | KM_CTRL));
        else if (f && d)
            code = (u16)('0' + (d - PAD));
        else if (f == 'j') code = '*';
        else if (f == 'k') code = '+';
        else if (f == 'l') code = ',';
        else if (f == 'm') code = '-';
        else if (f == 'n') code = '.';
        else if (f == 'o') code = '/';
        else if (f == 'X') code = '=';
    }
    if (code)
        key(out, k + 1, code);
    else
        none(out, k + 1);
}

// One character (not ESC) at buf.
static void character(const unsigned char *buf, int len, bool final, bool utf8,
                      KDRESULT *out) {
    unsigned char b = buf[0];
    switch (b) {
    case 0x0D: key(out, 1, KEY_ENTER); return;
    case 0x0A: key(out, 1, KEY_LINEFEED); return;
    case 0x09: key(out, 1, KEY_TAB); return;
    case 0x08: case 0x7F: key(out, 1, KEY_BACKSPACE); return;
    case 0x00: none(out, 1); return;
    default: break;
    }
    if (b < 0x1B) {
        key(out, 1, (u16)(KEY_CTRL_A - 1 + b));
        return;
    }
    if (b < 0x80) {
        key(out, 1, b);
        return;
    }
    if (!utf8) {
        u16 c = char_key(b);
        if (c)
            key(out, 1, c);
        else
            none(out, 1);
        return;
    }
    int n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0) {
        none(out, 1);
        return;
    }
    if (len < n) {
        for (int i = 1; i < len; i++)
            if ((buf[i] & 0xC0) != 0x80) {
                none(out, i);
                return;
            }
        if (final)
            none(out, len);
        else
            out->kind = KD_MORE;
        return;
    }
    u32 u = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int i = 1; i < n; i++) {
        if ((buf[i] & 0xC0) != 0x80) {
            none(out, i);
            return;
        }
        u = u << 6 | (buf[i] & 0x3F);
    }
    u16 c = char_key(u);
    if (c)
        key(out, n, c);
    else
        none(out, n);
}

// Sequences named by the terminal's description; the longest match wins.
// Returns 1 on a match, -1 when buf is the start of a longer one.
static int named(const unsigned char *buf, int len, const KDSEQ *seqs, int nseqs,
                 KDRESULT *out) {
    int best = -1, bestLen = 0;
    bool prefix = false;
    for (int i = 0; i < nseqs; i++) {
        int n = (int)strlen(seqs[i].seq);
        if (n == 0)
            continue;
        if (n <= len && memcmp(buf, seqs[i].seq, (size_t)n) == 0) {
            if (n > bestLen)
                best = i, bestLen = n;
        } else if (n > len && memcmp(buf, seqs[i].seq, (size_t)len) == 0) {
            prefix = true;
        }
    }
    if (prefix)
        return -1;
    if (best >= 0) {
        key(out, bestLen, seqs[best].code);
        return 1;
    }
    return 0;
}

void svc_key_decode(const unsigned char *buf, int len, bool final, const KDSEQ *seqs,
                    int nseqs, bool utf8, KDRESULT *out) {
    *out = KDRESULT{};
    if (len <= 0) {
        out->kind = KD_MORE;
        return;
    }
    if (buf[0] != 0x1B) {
        character(buf, len, final, utf8, out);
        return;
    }
    int m = named(buf, len, seqs, nseqs, out);
    if (m > 0)
        return;
    if (m < 0 && !final) {
        out->kind = KD_MORE;
        return;
    }
    if (len == 1) {
        if (final)
            key(out, 1, KEY_ESC);
        else
            out->kind = KD_MORE;
        return;
    }
    unsigned char b = buf[1];
    if (b == '[') {
        csi(buf, len, final, 0, out);
        return;
    }
    if (b == 'O') {
        ss3(buf, len, final, 0, out);
        return;
    }
    if (b == 0x1B) {
        // ESC ESC: Alt+Esc, or Alt with a sequence.
        if (len >= 3 && (buf[2] == '[' || buf[2] == 'O')) {
            if (buf[2] == '[')
                csi(buf + 1, len - 1, final, KM_ALT, out);
            else
                ss3(buf + 1, len - 1, final, KM_ALT, out);
            if (out->kind != KD_MORE)
                out->used += 1;
            return;
        }
        if (len == 2 && !final) {
            out->kind = KD_MORE;
            return;
        }
        key(out, 2, KEY_ALT_ESC);
        return;
    }
    // Alt with a character.
    u16 code;
    switch (b) {
    case 0x0D: code = svc_key_with(KK_ENTER, KM_ALT); break;
    case 0x09: code = svc_key_with(KK_TAB, KM_ALT); break;
    case 0x08: case 0x7F: code = svc_key_with(KK_BKSP, KM_ALT); break;
    default: code = svc_key_alt(b); break;
    }
    if (code) {
        key(out, 2, code);
        return;
    }
    // Alt with a key that has no Alt code of its own: the key alone.
    character(buf + 1, len - 1, final, utf8, out);
    if (out->kind != KD_MORE)
        out->used += 1;
}
