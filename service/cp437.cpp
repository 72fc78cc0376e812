// Code page 437 bytes as UTF-8, for the world outside the screen.
#include "service/cp437.h"

size_t svc_cp437_utf8(const char *in, char *out, size_t size, bool glyphs) {
    size_t n = 0, kept = 0;
    bool full = size == 0;
    for (const unsigned char *p = (const unsigned char *)in; p && *p; p++) {
        char u[4];
        u32 c = glyphs ? svc_cp437_glyph(*p) : *p < 0x80 ? *p : svcCp437[*p];
        size_t len = (size_t)svc_utf8(c, u);
        // What does not fit is cut before the first character that does
        // not fit whole.
        if (!full && kept + len < size) {
            for (size_t k = 0; k < len; k++)
                out[kept + k] = u[k];
            kept += len;
        } else {
            full = true;
        }
        n += len;
    }
    if (size > 0)
        out[kept] = '\0';
    return n;
}
