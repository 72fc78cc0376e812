// A bracketed paste as typed text, for the terminal's input loop and the
// script's `paste`: each character becomes the key of its code-page byte,
// and nothing pasted can act as Enter, Esc, Tab or any other key, so that
// a paste never submits a form or leaves a window.
#include <cstring>

#include "service/glyph.h"
#include "service/keydec.h"

static const char END[] = "\x1b[201~";
enum { END_LEN = sizeof END - 1 };

static void give(KDRESULT *out, int used, u16 code) {
    out->kind = KD_KEY;
    out->used = used;
    out->key = code;
}

// What a character of the paste types: a control character (C0, DEL, C1)
// a blank; else its code-page byte, but only a byte that is a character
// key (the bytes below 0x20 are keys such as Enter and Esc); else '?'.
static u16 typed(u32 u) {
    if (u < 0x20 || (u >= 0x7F && u < 0xA0))
        return ' ';
    int b = svc_glyph_byte(u);
    return b >= 0x20 && b != 0x7F ? (u16)b : (u16)'?';
}

void svc_paste_decode(const unsigned char *buf, int len, bool final, bool utf8, KDRESULT *out) {
    *out = KDRESULT{};
    if (len <= 0) {
        out->kind = KD_MORE;
        return;
    }
    unsigned char b = buf[0];
    if (b == 0x1B) {
        int n = len < END_LEN ? len : END_LEN;
        if (memcmp(buf, END, (size_t)n) == 0) {
            if (n == END_LEN) {
                out->kind = KD_PASTE_END;
                out->used = END_LEN;
                return;
            }
            if (!final) {
                out->kind = KD_MORE;
                return;
            }
        }
        give(out, 1, ' ');
        return;
    }
    if (b == '\r') {
        if (len == 1 && !final) {
            out->kind = KD_MORE; // CR LF is one line end
            return;
        }
        give(out, len > 1 && buf[1] == '\n' ? 2 : 1, ' ');
        return;
    }
    if (b < 0x80 || !utf8) {
        give(out, 1, typed(b));
        return;
    }
    int n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0) {
        give(out, 1, '?');
        return;
    }
    u32 u = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
    for (int i = 1; i < n; i++) {
        if (i >= len) {
            if (final)
                give(out, i, '?');
            else
                out->kind = KD_MORE;
            return;
        }
        if ((buf[i] & 0xC0) != 0x80) {
            give(out, i, '?');
            return;
        }
        u = u << 6 | (buf[i] & 0x3F);
    }
    give(out, n, typed(u));
}
