// The drawing's two cell operations, clipped to the inside of the window:
// marks before a field at column 1 and fields that run past the usable
// width never overwrite the frame.
#include "core/svc.h"
#include "lylocal.h"

static bool clip(WINDOW *w, s16 row, s16 *col, s16 *count, s16 *skip) {
    *skip = 0;
    if (w == nullptr || row < 1 || row > w->height - 2 || *count <= 0)
        return false;
    if (*col < 1) {
        *skip = (s16)(1 - *col);
        *count = (s16)(*count - *skip);
        *col = 1;
    }
    s16 right = (s16)(w->width - 1); // the frame column
    if (*col + *count > right)
        *count = (s16)(right - *col);
    return *count > 0;
}

void ly_cells(WINDOW *w, s16 row, s16 col, s16 count, u16 code, unsigned char ch) {
    s16 skip;
    if (clip(w, row, &col, &count, &skip))
        svc.FILLCELL(w, row, col, count, code, ch);
}

void ly_puts(WINDOW *w, s16 row, s16 col, s16 len, u16 code, const char *text) {
    s16 skip;
    if (text != nullptr && clip(w, row, &col, &len, &skip))
        svc.PUTTEXT(w, row, col, len, code, text + skip);
}
