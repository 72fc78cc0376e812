// The pixel operations on a character screen: each line or rectangle
// becomes marks on the cells it crosses (underline, overline, midline,
// bars, slider, cursor rectangle, outline). Lines are drawn into the window
// drawn into last, so a redraw under another window leaves it unmarked.
#include "service/entries.h"
#include "service/state.h"

static int floordiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

static bool markable(int r, int c) {
    if (r < 0 || r >= SCR_ROWS || c < 0 || c >= SCR_COLS)
        return false;
    WINDOW *w = svcState.model.lastDrawn;
    return !w || svc_visible(w, r, c);
}

static void mark_cells(int r0, int c0, int r1, int c1, u16 mark) {
    for (int r = r0; r <= r1; r++)
        for (int c = c0; c <= c1; c++)
            if (markable(r, c)) {
                svcState.model.cell[r][c].marks |= mark;
                svcState.model.dirty |= 1u << r;
            }
}

void HLINE(s16 y, s16 x, s16 length, u16) {
    if (length <= 0)
        return;
    int rh = svcState.rowHeight;
    int r = floordiv(y, rh), py = y - r * rh;
    int c0 = floordiv(x, 8), c1 = floordiv(x + length - 1, 8);
    if (length == 12 && x - c0 * 8 == 2) {
        // A slider row, across both cells of the shaft it is centred in:
        // a cell counts as slider once most of its pixel rows are filled.
        for (int c = c0; c <= c1; c++) {
            if (!markable(r, c))
                continue;
            u16 &rows = svcState.model.sliderRows[r][c];
            rows |= (u16)(1u << py);
            if (2 * __builtin_popcount(rows) >= rh) {
                svcState.model.cell[r][c].marks |= CM_SLIDER;
                svcState.model.dirty |= 1u << r;
            }
        }
        return;
    }
    u16 mark = py == rh - 1 ? CM_UNDERLINE : py == 0 ? CM_OVERLINE : CM_MIDLINE;
    mark_cells(r, c0, r, c1, mark);
}

void VLINE(s16 y, s16 x, s16 length, u16) {
    if (length <= 0)
        return;
    int rh = svcState.rowHeight;
    int c = floordiv(x, 8);
    u16 mark = x - c * 8 < 4 ? CM_LEFTBAR : CM_RIGHTBAR;
    mark_cells(floordiv(y, rh), c, floordiv(y + length - 1, rh), c, mark);
}

void FILLRECT(s16 y, s16 x, s16 height, s16 width, u16) {
    if (height <= 0 || width <= 0)
        return;
    int rh = svcState.rowHeight;
    mark_cells(floordiv(y, rh), floordiv(x, 8), floordiv(y + height - 1, rh),
               floordiv(x + width - 1, 8), CM_CURSOR);
}

// Toggles the outline on the border cells of a cell rectangle (inclusive
// bounds); each cell once, so that drawing it again erases it exactly.
void svc_mark_outline(int top, int left, int bottom, int right) {
    for (int r = top; r <= bottom; r++) {
        if (r < 0 || r >= SCR_ROWS)
            continue;
        for (int c = left; c <= right; c++) {
            if (c < 0 || c >= SCR_COLS)
                continue;
            if (r == top || r == bottom || c == left || c == right) {
                svcState.model.cell[r][c].marks ^= CM_OUTLINE;
                svcState.model.dirty |= 1u << r;
            }
        }
    }
}

void XORBOX(s16 y, s16 x, s16 height, s16 width) {
    if (height <= 0 || width <= 0)
        return;
    int rh = svcState.rowHeight;
    svc_mark_outline(floordiv(y, rh), floordiv(x, 8), floordiv(y + height - 1, rh),
                floordiv(x + width - 1, 8));
}
